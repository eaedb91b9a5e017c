// Exercise: balance[i] means *(balance + i). So what does i[balance] mean?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	for (int i = 0; i < 5; i++)
		std::cout << i[balance] << '\n';
	return 0;
}
