// An array written cell by cell once it is set: each write changes one
// cell from its old value to its new one and leaves the others as they were.
int main()
{
	int marks[4] = {3, 5, 7, 9};
	marks[2] = 70;
	for (int k = 0; k < 4; k += 2)
		marks[k]++;
	return marks[0] == 4 ? 0 : 1;
}
