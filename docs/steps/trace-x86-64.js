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
  "// The lesson: one array read twice by address arithmetic, once through a",
  "// pointer p set to its first element and once through the array's own",
  "// name, both reaching the same storage. The title call is Windows' own;",
  "// platform_posix.cpp gives it to Linux.",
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
     "address": "0x40408d",
     "mnemonic": "lea",
     "operands": "0x146f74(%rip),%rax # 0x54b008",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404094",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404097",
     "mnemonic": "call",
     "operands": "0x4049f0 <SetConsoleTitleA(char const*)>",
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
     "address": "0x40409c",
     "mnemonic": "movsd",
     "operands": "0x146fe4(%rip),%xmm0 # 0x54b088",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040a4",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x40(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040a9",
     "mnemonic": "movsd",
     "operands": "0x146fdf(%rip),%xmm0 # 0x54b090",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040b1",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x38(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040b6",
     "mnemonic": "movsd",
     "operands": "0x146fda(%rip),%xmm0 # 0x54b098",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040be",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x30(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040c3",
     "mnemonic": "movsd",
     "operands": "0x146fd5(%rip),%xmm0 # 0x54b0a0",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040cb",
     "mnemonic": "movsd",
     "operands": "%xmm0,-0x28(%rbp)",
     "marks": [],
     "gloss": "movsd/balance"
    },
    {
     "address": "0x4040d0",
     "mnemonic": "movsd",
     "operands": "0x146fd0(%rip),%xmm0 # 0x54b0a8",
     "marks": [],
     "gloss": "movsd"
    },
    {
     "address": "0x4040d8",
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
     "address": "0x4040dd",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x4040e1",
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
     "address": "0x4040e5",
     "mnemonic": "lea",
     "operands": "0x146f35(%rip),%rax # 0x54b021",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4040ec",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040ef",
     "mnemonic": "lea",
     "operands": "0x1ab36a(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4040f6",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4040f9",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4040fe",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404105",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404108",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40410b",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404110",
     "mnemonic": "movl",
     "operands": "$0x0,-0x4(%rbp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x404117",
     "mnemonic": "jmp",
     "operands": "0x404198 <main()+275>",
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
     "address": "0x404119",
     "mnemonic": "lea",
     "operands": "0x146f1d(%rip),%rax # 0x54b03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404120",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404123",
     "mnemonic": "lea",
     "operands": "0x1ab336(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404138",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413d",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404142",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404145",
     "mnemonic": "lea",
     "operands": "0x146ef8(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40414c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40414f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404152",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404157",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40415a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40415c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404164",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404168",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40416b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404173",
     "mnemonic": "lea",
     "operands": "0x1ab2e6(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40417a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417d",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404182",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404189",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418f",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404194",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x404119",
     "mnemonic": "lea",
     "operands": "0x146f1d(%rip),%rax # 0x54b03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404120",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404123",
     "mnemonic": "lea",
     "operands": "0x1ab336(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404138",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413d",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404142",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404145",
     "mnemonic": "lea",
     "operands": "0x146ef8(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40414c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40414f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404152",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404157",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40415a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40415c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404164",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404168",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40416b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404173",
     "mnemonic": "lea",
     "operands": "0x1ab2e6(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40417a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417d",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404182",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404189",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418f",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404194",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x404119",
     "mnemonic": "lea",
     "operands": "0x146f1d(%rip),%rax # 0x54b03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404120",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404123",
     "mnemonic": "lea",
     "operands": "0x1ab336(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404138",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413d",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404142",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404145",
     "mnemonic": "lea",
     "operands": "0x146ef8(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40414c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40414f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404152",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404157",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40415a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40415c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404164",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404168",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40416b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404173",
     "mnemonic": "lea",
     "operands": "0x1ab2e6(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40417a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417d",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404182",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404189",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418f",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404194",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x404119",
     "mnemonic": "lea",
     "operands": "0x146f1d(%rip),%rax # 0x54b03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404120",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404123",
     "mnemonic": "lea",
     "operands": "0x1ab336(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404138",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413d",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404142",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404145",
     "mnemonic": "lea",
     "operands": "0x146ef8(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40414c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40414f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404152",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404157",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40415a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40415c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404164",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404168",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40416b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404173",
     "mnemonic": "lea",
     "operands": "0x1ab2e6(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40417a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417d",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404182",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404189",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418f",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404194",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x404119",
     "mnemonic": "lea",
     "operands": "0x146f1d(%rip),%rax # 0x54b03d",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404120",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404123",
     "mnemonic": "lea",
     "operands": "0x1ab336(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40412a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40412d",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404138",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413a",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40413d",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404142",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404145",
     "mnemonic": "lea",
     "operands": "0x146ef8(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x40414c",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40414f",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404152",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404157",
     "mnemonic": "mov",
     "operands": "-0x4(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x40415a",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x40415c",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404164",
     "mnemonic": "mov",
     "operands": "-0x10(%rbp),%rax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x404168",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40416b",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40416e",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404173",
     "mnemonic": "lea",
     "operands": "0x1ab2e6(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x40417a",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40417d",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x404182",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404189",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418c",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40418f",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404194",
     "mnemonic": "addl",
     "operands": "$0x1,-0x4(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x404198",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x4(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x40419c",
     "mnemonic": "jle",
     "operands": "0x404119 <main()+148>",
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
     "address": "0x4041a2",
     "mnemonic": "lea",
     "operands": "0x146ea7(%rip),%rax # 0x54b050",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041a9",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ac",
     "mnemonic": "lea",
     "operands": "0x1ab2ad(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041b3",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041b6",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041bb",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x4041c2",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041c5",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041c8",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x4041cd",
     "mnemonic": "movl",
     "operands": "$0x0,-0x8(%rbp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x4041d4",
     "mnemonic": "jmp",
     "operands": "0x404255 <main()+464>",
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
     "address": "0x4041d6",
     "mnemonic": "lea",
     "operands": "0x146e9a(%rip),%rax # 0x54b077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041dd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e0",
     "mnemonic": "lea",
     "operands": "0x1ab279(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041f5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fa",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404202",
     "mnemonic": "lea",
     "operands": "0x146e3b(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404209",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420c",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420f",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404214",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404217",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404219",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404221",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404225",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404228",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404230",
     "mnemonic": "lea",
     "operands": "0x1ab229(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404237",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423a",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40423f",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404246",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404249",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40424c",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404251",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x4041d6",
     "mnemonic": "lea",
     "operands": "0x146e9a(%rip),%rax # 0x54b077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041dd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e0",
     "mnemonic": "lea",
     "operands": "0x1ab279(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041f5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fa",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404202",
     "mnemonic": "lea",
     "operands": "0x146e3b(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404209",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420c",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420f",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404214",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404217",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404219",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404221",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404225",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404228",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404230",
     "mnemonic": "lea",
     "operands": "0x1ab229(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404237",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423a",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40423f",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404246",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404249",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40424c",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404251",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x4041d6",
     "mnemonic": "lea",
     "operands": "0x146e9a(%rip),%rax # 0x54b077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041dd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e0",
     "mnemonic": "lea",
     "operands": "0x1ab279(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041f5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fa",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404202",
     "mnemonic": "lea",
     "operands": "0x146e3b(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404209",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420c",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420f",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404214",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404217",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404219",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404221",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404225",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404228",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404230",
     "mnemonic": "lea",
     "operands": "0x1ab229(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404237",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423a",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40423f",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404246",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404249",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40424c",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404251",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x4041d6",
     "mnemonic": "lea",
     "operands": "0x146e9a(%rip),%rax # 0x54b077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041dd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e0",
     "mnemonic": "lea",
     "operands": "0x1ab279(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041f5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fa",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404202",
     "mnemonic": "lea",
     "operands": "0x146e3b(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404209",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420c",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420f",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404214",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404217",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404219",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404221",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404225",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404228",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404230",
     "mnemonic": "lea",
     "operands": "0x1ab229(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404237",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423a",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40423f",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404246",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404249",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40424c",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404251",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x4041d6",
     "mnemonic": "lea",
     "operands": "0x146e9a(%rip),%rax # 0x54b077",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x4041dd",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041e0",
     "mnemonic": "lea",
     "operands": "0x1ab279(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x4041e7",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041ea",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4041f5",
     "mnemonic": "mov",
     "operands": "%eax,%esi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041f7",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4041fa",
     "mnemonic": "call",
     "operands": "0x46c4f0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4041ff",
     "mnemonic": "mov",
     "operands": "%rax,%rdx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404202",
     "mnemonic": "lea",
     "operands": "0x146e3b(%rip),%rax # 0x54b044",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x404209",
     "mnemonic": "mov",
     "operands": "%rax,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420c",
     "mnemonic": "mov",
     "operands": "%rdx,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40420f",
     "mnemonic": "call",
     "operands": "0x46c0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
     "address": "0x404214",
     "mnemonic": "mov",
     "operands": "-0x8(%rbp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x404217",
     "mnemonic": "cltq",
     "operands": "",
     "marks": [],
     "gloss": "cltq"
    },
    {
     "address": "0x404219",
     "mnemonic": "lea",
     "operands": "0x0(,%rax,8),%rdx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x404221",
     "mnemonic": "lea",
     "operands": "-0x40(%rbp),%rax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x404225",
     "mnemonic": "add",
     "operands": "%rdx,%rax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x404228",
     "mnemonic": "mov",
     "operands": "(%rax),%rax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40422b",
     "mnemonic": "movq",
     "operands": "%rax,%xmm0",
     "marks": [],
     "gloss": "movq"
    },
    {
     "address": "0x404230",
     "mnemonic": "lea",
     "operands": "0x1ab229(%rip),%rax # 0x5af460 <std::cout>",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lea/std::cout"
    },
    {
     "address": "0x404237",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40423a",
     "mnemonic": "call",
     "operands": "0x46cfe0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40423f",
     "mnemonic": "mov",
     "operands": "$0x46ba60,%rdx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x404246",
     "mnemonic": "mov",
     "operands": "%rdx,%rsi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x404249",
     "mnemonic": "mov",
     "operands": "%rax,%rdi",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40424c",
     "mnemonic": "call",
     "operands": "0x46ac80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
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
     "address": "0x404251",
     "mnemonic": "addl",
     "operands": "$0x1,-0x8(%rbp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x404255",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x8(%rbp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x404259",
     "mnemonic": "jle",
     "operands": "0x4041d6 <main()+337>",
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
     "address": "0x40425f",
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
     "address": "0x404264",
     "mnemonic": "leave",
     "operands": "",
     "marks": [],
     "gloss": "leave"
    },
    {
     "address": "0x404265",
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
