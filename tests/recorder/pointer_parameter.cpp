// An array handed to a function as a pointer: the parameter points into
// the caller's frame, which stays on the stack.
#include <iostream>

double total(const double *values, int count)
{
	double sum = 0;
	for (int k = 0; k < count; k++)
		sum += values[k];
	return sum;
}

int main()
{
	double balance[3] = {1.5, 2.0, 4.0};
	char word[6] = "step";
	double result = total(balance, 3);
	std::cout << word << ' ' << result << '\n';
	return 0;
}
