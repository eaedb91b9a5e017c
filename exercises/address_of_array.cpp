// Exercise: balance and &balance are the same address. Are balance + 1 and
// &balance + 1?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	// A char is one byte, so const char * pointers count bytes between them.
	const char *start = reinterpret_cast<const char *>(balance);
	const char *next_element = reinterpret_cast<const char *>(balance + 1);
	const char *next_array = reinterpret_cast<const char *>(&balance + 1);
	std::cout << "balance + 1 is " << next_element - start << " bytes on\n";
	std::cout << "&balance + 1 is " << next_array - start << " bytes on\n";
	return 0;
}
