// A pointer and an iterator into a vector's storage across a push_back that
// moves it, and a string changed in place; each line prints what the
// change did.
#include <cstdio>
#include <string>
#include <vector>

int main()
{
	std::vector<int> v = {10, 20};
	int *second = &v[1];
	std::vector<int>::iterator at = v.begin() + 1;
	std::printf("%d %d %d\n", (int)v.capacity(), *second, *at);
	v.push_back(30);
	std::printf("%d\n", (int)v.capacity());
	std::string s = "cat";
	s[0] = 'b';
	std::printf("%s\n", s.c_str());
	return 0;
}
