// What each line of main.cpp that a step stops at does, in one sentence,
// keyed by the line's text without its leading blanks, and what the test
// that ends each loop does, keyed by its for line's text; where a machine
// does a line otherwise, its own sentence, by machine. The page shows them
// at each step; recorder/checker.py --check fails for a step without one.
window.arrayReportLines = {
 "SetConsoleTitleA(\"array-report.example.org\");": "Sets the console window's title before anything is printed. On Linux the title goes to the terminal, never to the output; in this recording there is no terminal, so nothing is sent.",
 "double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};": "Fills the five cells of balance, 8 bytes each, one after another, in index order.",
 "p = balance;": "Stores in p, a cell of its own, the address that the name balance turns into: the address of balance[0].",
 "std::cout << \"Array values using pointer \" << std::endl;": "Gives the stream the first header; std::endl adds the line end and flushes, so the whole line is written now.",
 "for (int i = 0; i < 5; i++) {": "Sets i to 0 the first time and adds 1 each time after; the loop goes on while i is below 5.",
 "std::cout << \"*(p + \" << i << \") : \";": "Gives the stream the label with i in it; it waits in C's stdout buffer, which std::cout writes through, until std::endl ends the line.",
 "std::cout << *(p + i) << std::endl;": "Reads p from its cell, steps i doubles on from the address it holds, and prints the value there; std::endl writes the line.",
 "std::cout << \"Array values using balance as address \" << std::endl;": "Gives the stream the second header; std::endl adds the line end and flushes, so the whole line is written now.",
 "std::cout << \"*(balance + \" << i << \") : \";": "Gives the stream the label with i in it; it waits in C's stdout buffer, which std::cout writes through, until std::endl ends the line.",
 "std::cout << *(balance + i) << std::endl;": "Takes the address the name balance stands for, with no pointer read, steps i doubles on and prints the value; std::endl writes the line.",
 "return 0;": "Ends main with 0, which becomes the program's exit status.",
 "}": "Leaves main: once it has run, balance and p, its automatic storage, are gone, and the process exits."
};
window.arrayReportLoopEnds = {
 "for (int i = 0; i < 5; i++) {": "5 < 5 is false: the loop ends, and the program goes on after it."
};
window.arrayReportMachineLines = {
 "windows": {
  "SetConsoleTitleA(\"array-report.example.org\");": "Sets the title of the console window the program runs in, with Windows' own call, before anything is printed; the title belongs to the window and never reaches the output."
 }
};
