// A loop on one line that never ends, so that its line never finishes.
int main()
{
	volatile int forever = 1;
	// The loop stays on one line: that is what this program is for.
	// clang-format off
	while (forever) {}
	// clang-format on
}
