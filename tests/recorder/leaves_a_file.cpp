// Leaves a file in the public folder of the Windows it runs on, and says
// whether a run before it had left one there: a run that finds one was
// given what an earlier run left behind.
#include <fstream>
#include <iostream>

int main()
{
	const char *path = "C:\\users\\Public\\left-by-a-run.txt";
	bool found = std::ifstream(path).good();
	std::ofstream(path) << "left\n";
	std::cout << (found ? "found" : "none") << std::endl;
	return 0;
}
