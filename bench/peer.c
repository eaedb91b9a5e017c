/*
 * The peer a C programmer would write: the same array read the same two
 * ways, printed with printf and flushed after every line.
 */
#include <stdio.h>

int main(void)
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;

	printf("Array values using pointer \n");
	fflush(stdout);
	for (int i = 0; i < 5; i++) {
		printf("*(p + %d) : %g\n", i, *(p + i));
		fflush(stdout);
	}
	printf("Array values using balance as address \n");
	fflush(stdout);
	for (int i = 0; i < 5; i++) {
		printf("*(balance + %d) : %g\n", i, *(balance + i));
		fflush(stdout);
	}
	return 0;
}
