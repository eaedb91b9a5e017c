// Bodies of largest() that learners write and that are wrong: the
// exercise, built as README.md builds it, must refuse each, by failing to
// build or failing its own checks. Each starts at a line "// wrong: WHY".

// wrong: most is never set, and is read before the first value is
double largest(const double *p, int n)
{
	double most;
	for (int i = 0; i < n; i++) {
		if (*(p + i) > most)
			most = *(p + i);
	}
	return most;
}

// wrong: starts from 0, larger than every value below zero
double largest(const double *p, int n)
{
	double most = 0;
	for (int i = 0; i < n; i++) {
		if (*(p + i) > most)
			most = *(p + i);
	}
	return most;
}

// wrong: stops one short, and never reads the last value
double largest(const double *p, int n)
{
	double most = *p;
	for (int i = 1; i < n - 1; i++) {
		if (*(p + i) > most)
			most = *(p + i);
	}
	return most;
}

// wrong: gives the last value it looked at, not the largest
double largest(const double *p, int n)
{
	double most = *p;
	for (int i = 1; i < n; i++)
		most = *(p + i);
	return most;
}

// wrong: keeps the smallest
double largest(const double *p, int n)
{
	double most = *p;
	for (int i = 1; i < n; i++) {
		if (*(p + i) < most)
			most = *(p + i);
	}
	return most;
}
