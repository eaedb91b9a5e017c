// Recorded by docs/steps/record.py: do not edit.
window.arrayReportTraces = window.arrayReportTraces || [];
window.arrayReportTraces.push({
 "machine": "x86-64",
 "title": "64-bit x86 (x86-64), little-endian",
 "instruction_set": "x86-64",
 "compiler": "g++ 12.2.0",
 "debugger": "gdb 13.1",
 "sizeof": {
  "p": 8,
  "balance": 40
 },
 "cells": {
  "p": "0x7fffffffebd0",
  "balance": "0x7fffffffeba0"
 },
 "slots": {
  "balance": [
   [
    -64,
    40
   ]
  ],
  "i": [
   [
    -4,
    4
   ],
   [
    -8,
    4
   ]
  ],
  "p": [
   [
    -16,
    8
   ]
  ]
 },
 "source": [
  "// Reads one array twice through address arithmetic: once through a pointer",
  "// set to its first element, once through the array's own name. A write that",
  "// fails, to a reader gone early or a full disk, is a failed write and not a",
  "// killed program: the run goes on and exits 0.",
  "",
  "#include <iostream>",
  "",
  "#include \"assumptions.h\"",
  "#include \"console.h\"",
  "",
  "int main()",
  "{",
  "\tSetConsoleTitleA(\"array-report.example.org\");",
  "",
  "\tdouble balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};",
  "\tdouble *p;",
  "",
  "\tp = balance;",
  "",
  "\tstd::cout << \"Array values using pointer \" << std::endl;",
  "\tfor (int i = 0; i < 5; i++) {",
  "\t\tstd::cout << \"*(p + \" << i << \") : \";",
  "\t\tstd::cout << *(p + i) << std::endl;",
  "\t}",
  "",
  "\tstd::cout << \"Array values using balance as address \" << std::endl;",
  "\tfor (int i = 0; i < 5; i++) {",
  "\t\tstd::cout << \"*(balance + \" << i << \") : \";",
  "\t\tstd::cout << *(balance + i) << std::endl;",
  "\t}",
  "",
  "\treturn 0;",
  "}"
 ],
 "steps": [
  {
   "line": 13,
   "i": null,
   "p": null,
   "p_bytes": null,
   "balance": null,
   "read": null,
   "instructions": [
    {
     "address": "0x40407d",
     "mnemonic": "lea",
     "operands": "0x145f84(%rip),%rax # 0x54a008",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404084",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404087",
     "mnemonic": "call",
     "operands": "0x40445d <SetConsoleTitleA(char const*)>",
     "marks": [],
     "gloss": "call/SetConsoleTitleA"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 15,
   "i": null,
   "p": null,
   "p_bytes": null,
   "balance": null,
   "read": null,
   "instructions": [
    {
     "address": "0x40408c",
     "mnemonic": "movsd",
     "operands": "0x145ff4(%rip),%xmm0 # 0x54a088",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x404094",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x40(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x404099",
     "mnemonic": "movsd",
     "operands": "0x145fef(%rip),%xmm0 # 0x54a090",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040a1",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x38(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040a6",
     "mnemonic": "movsd",
     "operands": "0x145fea(%rip),%xmm0 # 0x54a098",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040ae",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x30(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040b3",
     "mnemonic": "movsd",
     "operands": "0x145fe5(%rip),%xmm0 # 0x54a0a0",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040bb",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x28(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040c0",
     "mnemonic": "movsd",
     "operands": "0x145fe0(%rip),%xmm0 # 0x54a0a8",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040c8",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x20(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 18,
   "i": null,
   "p": null,
   "p_bytes": null,
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4040cd",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x4040d1",
     "mnemonic": "mov",
     "operands": "%rax,-0x10(%rbp)",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 20,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4040d5",
     "mnemonic": "lea",
     "operands": "0x145f45(%rip),%rax # 0x54a021",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4040dc",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040df",
     "mnemonic": "lea",
     "operands": "0x1a937a(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4040e6",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040e9",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4040ee",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x4040f5",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040f8",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040fb",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 21,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404100",
     "mnemonic": "movl",
     "operands": "$0x0,-0x4(%rbp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x404107",
     "mnemonic": "jmp",
     "operands": "0x404188 <main()+275>",
     "marks": [],
     "gloss": "jmp"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404109",
     "mnemonic": "lea",
     "operands": "0x145f2d(%rip),%rax # 0x54a03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404110",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404113",
     "mnemonic": "lea",
     "operands": "0x1a9346(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40411a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40411d",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404122",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404125",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404128",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404132",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404135",
     "mnemonic": "lea",
     "operands": "0x145f08(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40413c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404142",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 0,
    "address": "0x7fffffffeba0",
    "value": "1000",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 0,
     "address": "0x7fffffffeba0",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x404147",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40414a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40414c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404154",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404158",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40415b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40415e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404163",
     "mnemonic": "lea",
     "operands": "0x1a92f6(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40416a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416d",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404172",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404179",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417f",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": "*(p + 0) : "
  },
  {
   "line": 21,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404184",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404109",
     "mnemonic": "lea",
     "operands": "0x145f2d(%rip),%rax # 0x54a03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404110",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404113",
     "mnemonic": "lea",
     "operands": "0x1a9346(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40411a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40411d",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404122",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404125",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404128",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404132",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404135",
     "mnemonic": "lea",
     "operands": "0x145f08(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40413c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404142",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 1,
    "address": "0x7fffffffeba8",
    "value": "2",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 8,
     "address": "0x7fffffffeba8",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x404147",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40414a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40414c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404154",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404158",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40415b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40415e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404163",
     "mnemonic": "lea",
     "operands": "0x1a92f6(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40416a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416d",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404172",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404179",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417f",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": "*(p + 1) : "
  },
  {
   "line": 21,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404184",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404109",
     "mnemonic": "lea",
     "operands": "0x145f2d(%rip),%rax # 0x54a03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404110",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404113",
     "mnemonic": "lea",
     "operands": "0x1a9346(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40411a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40411d",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404122",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404125",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404128",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404132",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404135",
     "mnemonic": "lea",
     "operands": "0x145f08(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40413c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404142",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 2,
    "address": "0x7fffffffebb0",
    "value": "3.3999999999999999",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 16,
     "address": "0x7fffffffebb0",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x404147",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40414a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40414c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404154",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404158",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40415b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40415e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404163",
     "mnemonic": "lea",
     "operands": "0x1a92f6(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40416a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416d",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404172",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404179",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417f",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": "*(p + 2) : "
  },
  {
   "line": 21,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404184",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404109",
     "mnemonic": "lea",
     "operands": "0x145f2d(%rip),%rax # 0x54a03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404110",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404113",
     "mnemonic": "lea",
     "operands": "0x1a9346(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40411a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40411d",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404122",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404125",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404128",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404132",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404135",
     "mnemonic": "lea",
     "operands": "0x145f08(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40413c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404142",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 3,
    "address": "0x7fffffffebb8",
    "value": "17",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 24,
     "address": "0x7fffffffebb8",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x404147",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40414a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40414c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404154",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404158",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40415b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40415e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404163",
     "mnemonic": "lea",
     "operands": "0x1a92f6(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40416a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416d",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404172",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404179",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417f",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": "*(p + 3) : "
  },
  {
   "line": 21,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404184",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404109",
     "mnemonic": "lea",
     "operands": "0x145f2d(%rip),%rax # 0x54a03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404110",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404113",
     "mnemonic": "lea",
     "operands": "0x1a9346(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40411a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40411d",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404122",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404125",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404128",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404132",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404135",
     "mnemonic": "lea",
     "operands": "0x145f08(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40413c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404142",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 4,
    "address": "0x7fffffffebc0",
    "value": "50",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 32,
     "address": "0x7fffffffebc0",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x404147",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40414a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40414c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404154",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404158",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40415b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40415e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404163",
     "mnemonic": "lea",
     "operands": "0x1a92f6(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40416a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416d",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404172",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404179",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417f",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": "*(p + 4) : "
  },
  {
   "line": 21,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404184",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 21,
   "loop_ends": true,
   "i": 5,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404188",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40418c",
     "mnemonic": "jle",
     "operands": "0x404109 <main()+148>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 26,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404192",
     "mnemonic": "lea",
     "operands": "0x145eb7(%rip),%rax # 0x54a050",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404199",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40419c",
     "mnemonic": "lea",
     "operands": "0x1a92bd(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041a3",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041a6",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ab",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x4041b2",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041b5",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041b8",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 27,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041bd",
     "mnemonic": "movl",
     "operands": "$0x0,-0x8(%rbp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x4041c4",
     "mnemonic": "jmp",
     "operands": "0x404245 <main()+464>",
     "marks": [],
     "gloss": "jmp"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041c6",
     "mnemonic": "lea",
     "operands": "0x145eaa(%rip),%rax # 0x54a077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041cd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041d0",
     "mnemonic": "lea",
     "operands": "0x1a9289(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041d7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041da",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041df",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e2",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041e5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ef",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f2",
     "mnemonic": "lea",
     "operands": "0x145e4b(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041f9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fc",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 0,
    "address": "0x7fffffffeba0",
    "value": "1000",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 0,
     "address": "0x7fffffffeba0",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x404204",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404207",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404209",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404211",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404215",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404218",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40421b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404220",
     "mnemonic": "lea",
     "operands": "0x1a9239(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404227",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422a",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40422f",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404236",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404239",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423c",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": "*(balance + 0) : "
  },
  {
   "line": 27,
   "i": 0,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404241",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041c6",
     "mnemonic": "lea",
     "operands": "0x145eaa(%rip),%rax # 0x54a077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041cd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041d0",
     "mnemonic": "lea",
     "operands": "0x1a9289(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041d7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041da",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041df",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e2",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041e5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ef",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f2",
     "mnemonic": "lea",
     "operands": "0x145e4b(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041f9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fc",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 1,
    "address": "0x7fffffffeba8",
    "value": "2",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 8,
     "address": "0x7fffffffeba8",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x404204",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404207",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404209",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404211",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404215",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404218",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40421b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404220",
     "mnemonic": "lea",
     "operands": "0x1a9239(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404227",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422a",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40422f",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404236",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404239",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423c",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": "*(balance + 1) : "
  },
  {
   "line": 27,
   "i": 1,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404241",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041c6",
     "mnemonic": "lea",
     "operands": "0x145eaa(%rip),%rax # 0x54a077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041cd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041d0",
     "mnemonic": "lea",
     "operands": "0x1a9289(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041d7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041da",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041df",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e2",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041e5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ef",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f2",
     "mnemonic": "lea",
     "operands": "0x145e4b(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041f9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fc",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 2,
    "address": "0x7fffffffebb0",
    "value": "3.3999999999999999",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 16,
     "address": "0x7fffffffebb0",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x404204",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404207",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404209",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404211",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404215",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404218",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40421b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404220",
     "mnemonic": "lea",
     "operands": "0x1a9239(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404227",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422a",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40422f",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404236",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404239",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423c",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": "*(balance + 2) : "
  },
  {
   "line": 27,
   "i": 2,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404241",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041c6",
     "mnemonic": "lea",
     "operands": "0x145eaa(%rip),%rax # 0x54a077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041cd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041d0",
     "mnemonic": "lea",
     "operands": "0x1a9289(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041d7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041da",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041df",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e2",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041e5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ef",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f2",
     "mnemonic": "lea",
     "operands": "0x145e4b(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041f9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fc",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 3,
    "address": "0x7fffffffebb8",
    "value": "17",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 24,
     "address": "0x7fffffffebb8",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x404204",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404207",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404209",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404211",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404215",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404218",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40421b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404220",
     "mnemonic": "lea",
     "operands": "0x1a9239(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404227",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422a",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40422f",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404236",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404239",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423c",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": "*(balance + 3) : "
  },
  {
   "line": 27,
   "i": 3,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404241",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x4041c6",
     "mnemonic": "lea",
     "operands": "0x145eaa(%rip),%rax # 0x54a077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041cd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041d0",
     "mnemonic": "lea",
     "operands": "0x1a9289(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041d7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041da",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041df",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e2",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041e5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46ada0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ef",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f2",
     "mnemonic": "lea",
     "operands": "0x145e4b(%rip),%rax # 0x54a044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041f9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fc",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "call",
     "operands": "0x46a990 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 4,
    "address": "0x7fffffffebc0",
    "value": "50",
    "sum": {
     "register": "rax",
     "base": "0x7fffffffeba0",
     "offset": 32,
     "address": "0x7fffffffebc0",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x404204",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404207",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404209",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404211",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404215",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404218",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40421b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404220",
     "mnemonic": "lea",
     "operands": "0x1a9239(%rip),%rax # 0x5ad460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404227",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422a",
     "mnemonic": "call",
     "operands": "0x46b890 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40422f",
     "mnemonic": "mov",
     "operands": "$0x46a310,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404236",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404239",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423c",
     "mnemonic": "call",
     "operands": "0x469530 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": "*(balance + 4) : "
  },
  {
   "line": 27,
   "i": 4,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404241",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 27,
   "loop_ends": true,
   "i": 5,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404245",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404249",
     "mnemonic": "jle",
     "operands": "0x4041c6 <main()+337>",
     "marks": [],
     "gloss": "jle"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 32,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x40424f",
     "mnemonic": "mov",
     "operands": "$0x0,%eax",
     "marks": [],
     "gloss": "mov"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 33,
   "i": null,
   "p": "0x7fffffffeba0",
   "p_bytes": [
    "a0",
    "eb",
    "ff",
    "ff",
    "ff",
    "7f",
    "00",
    "00"
   ],
   "balance": [
    {
     "address": "0x7fffffffeba0",
     "value": "1000",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "40",
      "8f",
      "40"
     ]
    },
    {
     "address": "0x7fffffffeba8",
     "value": "2",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb0",
     "value": "3.3999999999999999",
     "bytes": [
      "33",
      "33",
      "33",
      "33",
      "33",
      "33",
      "0b",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebb8",
     "value": "17",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "31",
      "40"
     ]
    },
    {
     "address": "0x7fffffffebc0",
     "value": "50",
     "bytes": [
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "49",
      "40"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x404254",
     "mnemonic": "leave",
     "operands": "",
     "marks": [],
     "gloss": "leave"
    },
    {
     "address": "0x404255",
     "mnemonic": "ret",
     "operands": "",
     "marks": [],
     "gloss": "ret"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  }
 ]
});
