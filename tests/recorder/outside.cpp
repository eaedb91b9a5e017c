// Reads and writes outside an array, before its start and past its end,
// through its name and through a pointer; the run goes on as it did.
#include <iostream>

int main()
{
	int a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
	int b[5] = {0, 0, 0, 0, 0};
	int *p = a + 9;
	int past = *p;
	int k = 9;
	int read = a[k];
	int before = -3;
	int early = b[before];
	k = 5;
	b[k] = 42;
	std::cout << (past == read) << (early == early) << "\n";
	return 0;
}
