// A slot is set only by what this call of its function wrote: the second
// call of largest leaves best unwritten, and two cells of n are never set,
// one of them read.
#include <iostream>

int *largest(int *v, int n)
{
	int *best;
	if (n > 0) {
		best = v;
		return best;
	}
	return nullptr;
}

int main()
{
	int v[2] = {4, 7};
	int n[3];
	n[0] = 1;
	int sum = n[0] + n[2];
	int *first = largest(v, 2);
	int *second = largest(v, 0);
	std::cout << (first == v) << (second == nullptr) << (sum == sum) << "\n";
	return 0;
}
