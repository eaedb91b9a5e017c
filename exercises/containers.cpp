// Exercise: std::array and std::vector hold their values as an array does.
// Do they keep their size when passed to a function?

#include <array>
#include <iostream>
#include <vector>

void show(const std::array<double, 5> &a, const std::vector<double> &v)
{
	std::cout << "in show, a.size() is " << a.size() << '\n';
	std::cout << "in show, v.size() is " << v.size() << '\n';
	std::cout << "in show, a[2] is " << a[2] << ", v[2] is " << v[2] << '\n';
}

int main()
{
	std::array<double, 5> balance = {1000.0, 2.0, 3.4, 17.0, 50.0};
	std::vector<double> more = {1000.0, 2.0, 3.4, 17.0, 50.0};
	more.push_back(8.0);
	show(balance, more);
	return 0;
}
