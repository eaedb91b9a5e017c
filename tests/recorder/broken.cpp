// Does not compile: a name that was never declared.
int main()
{
	return undeclared;
}
