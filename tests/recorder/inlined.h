// Code of another file that the compiler puts into its caller even
// unoptimized, as newer standard libraries do with their allocators.
__attribute__((always_inline)) inline int twice(int n)
{
	return n * 2;
}
