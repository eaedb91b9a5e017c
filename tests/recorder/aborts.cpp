// A program that aborts from a function of its own.
#include <cstdlib>

void give_up(int why)
{
	if (why > 0)
		std::abort();
}

int main()
{
	give_up(3);
	return 0;
}
