// A list of three nodes built with new, walked printing each node's value,
// then all but the second given back: it prints the second's value last.
#include <cstdio>

struct Node {
	int value;
	Node *next;
};

int main()
{
	Node *head = nullptr;
	for (int v = 3; v >= 1; v--)
		head = new Node{v, head};
	for (Node *at = head; at != nullptr; at = at->next)
		std::printf("%d\n", at->value);
	Node *second = head->next;
	delete second->next;
	second->next = nullptr;
	delete head;
	std::printf("left %d\n", second->value);
	return 0;
}
