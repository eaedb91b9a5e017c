/*
 * The floor: the same twelve lines in twelve write() calls and nothing
 * else. No program that starts a process and writes twelve lines one by
 * one can do less.
 */
#include <string.h>
#include <unistd.h>

static const char *const lines[] = {
	"Array values using pointer \n",
	"*(p + 0) : 1000\n",
	"*(p + 1) : 2\n",
	"*(p + 2) : 3.4\n",
	"*(p + 3) : 17\n",
	"*(p + 4) : 50\n",
	"Array values using balance as address \n",
	"*(balance + 0) : 1000\n",
	"*(balance + 1) : 2\n",
	"*(balance + 2) : 3.4\n",
	"*(balance + 3) : 17\n",
	"*(balance + 4) : 50\n",
};

int main(void)
{
	for (size_t i = 0; i < sizeof lines / sizeof lines[0]; i++)
		if (write(STDOUT_FILENO, lines[i], strlen(lines[i])) < 0)
			break;
	return 0;
}
