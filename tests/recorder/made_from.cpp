// Pointers drawn by what they were made from: one past the end of names
// where another variable lies, one into a frame that has returned and one
// into a block that was deleted.
#include <iostream>

int *kept_address()
{
	int kept = 5;
	int *into = &kept;
	return into;
}

int *local_address()
{
	int local = 3;
	return &local;
}

int main()
{
	const char *names[3] = {"one", "two", "three"};
	int after = 9;
	const char **w = names;
	while (w != names + 3)
		++w;
	int *dangling = kept_address();
	int *substituted = local_address();
	int *block = new int(4);
	delete block;
	std::cout << (w == names + 3) << (dangling != nullptr) << (substituted == nullptr) << after
	          << "\n";
	return 0;
}
