// Recorded by docs/steps/record.py: do not edit.
window.arrayReportTraces = window.arrayReportTraces || [];
window.arrayReportTraces.push({
 "machine": "i686",
 "title": "32-bit x86 (i686), little-endian",
 "instruction_set": "i686",
 "compiler": "i686-linux-gnu-g++ 12.2.0",
 "debugger": "gdb 13.1",
 "sizeof": {
  "p": 4,
  "balance": 40
 },
 "cells": {
  "p": "0xffffdd24",
  "balance": "0xffffdcf8"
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
    -12,
    4
   ],
   [
    -16,
    4
   ]
  ],
  "p": [
   [
    -20,
    4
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
     "address": "0x804c902",
     "mnemonic": "sub",
     "operands": "$0xc,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c905",
     "mnemonic": "lea",
     "operands": "-0x7cfec(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c90b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c90c",
     "mnemonic": "call",
     "operands": "0x804d2d9 <SetConsoleTitleA(char const*)>",
     "marks": [],
     "gloss": "call/SetConsoleTitleA"
    },
    {
     "address": "0x804c911",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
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
     "address": "0x804c914",
     "mnemonic": "fldl",
     "operands": "-0x7cf74(%ebx)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c91a",
     "mnemonic": "fstpl",
     "operands": "-0x40(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x804c91d",
     "mnemonic": "fldl",
     "operands": "-0x7cf6c(%ebx)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c923",
     "mnemonic": "fstpl",
     "operands": "-0x38(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x804c926",
     "mnemonic": "fldl",
     "operands": "-0x7cf64(%ebx)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c92c",
     "mnemonic": "fstpl",
     "operands": "-0x30(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x804c92f",
     "mnemonic": "fldl",
     "operands": "-0x7cf5c(%ebx)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c935",
     "mnemonic": "fstpl",
     "operands": "-0x28(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x804c938",
     "mnemonic": "fldl",
     "operands": "-0x7cf54(%ebx)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c93e",
     "mnemonic": "fstpl",
     "operands": "-0x20(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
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
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c941",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804c944",
     "mnemonic": "mov",
     "operands": "%eax,-0x14(%ebp)",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c947",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c94a",
     "mnemonic": "lea",
     "operands": "-0x7cfd3(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c950",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c951",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c957",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c958",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c95d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c960",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c963",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c969",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c96a",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c96b",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c970",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 21,
   "i": null,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c973",
     "mnemonic": "movl",
     "operands": "$0x0,-0xc(%ebp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x804c97a",
     "mnemonic": "jmp",
     "operands": "0x804c9f8 <main()+275>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c97c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c97f",
     "mnemonic": "lea",
     "operands": "-0x7cfb7(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c985",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c986",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c98c",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c98d",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c992",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c995",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c998",
     "mnemonic": "push",
     "operands": "-0xc(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804c99b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c99c",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9a1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9a4",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9a7",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9ad",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ae",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9af",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9b4",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 0,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdcf8",
    "value": "1000",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 0,
     "address": "0xffffdcf8",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x804c9b7",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804c9ba",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804c9c1",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x804c9c4",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9c6",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c9c8",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9cb",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9cf",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804c9d2",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c9d8",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9d9",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9de",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9e1",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9e4",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c9ea",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9eb",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ec",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9f1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": "*(p + 0) : "
  },
  {
   "line": 21,
   "i": 0,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f4",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c97c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c97f",
     "mnemonic": "lea",
     "operands": "-0x7cfb7(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c985",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c986",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c98c",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c98d",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c992",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c995",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c998",
     "mnemonic": "push",
     "operands": "-0xc(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804c99b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c99c",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9a1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9a4",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9a7",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9ad",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ae",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9af",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9b4",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 1,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd00",
    "value": "2",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 8,
     "address": "0xffffdd00",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x804c9b7",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804c9ba",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804c9c1",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x804c9c4",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9c6",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c9c8",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9cb",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9cf",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804c9d2",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c9d8",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9d9",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9de",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9e1",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9e4",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c9ea",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9eb",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ec",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9f1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": "*(p + 1) : "
  },
  {
   "line": 21,
   "i": 1,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f4",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c97c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c97f",
     "mnemonic": "lea",
     "operands": "-0x7cfb7(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c985",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c986",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c98c",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c98d",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c992",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c995",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c998",
     "mnemonic": "push",
     "operands": "-0xc(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804c99b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c99c",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9a1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9a4",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9a7",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9ad",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ae",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9af",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9b4",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 2,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd08",
    "value": "3.3999999999999999",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 16,
     "address": "0xffffdd08",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x804c9b7",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804c9ba",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804c9c1",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x804c9c4",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9c6",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c9c8",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9cb",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9cf",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804c9d2",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c9d8",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9d9",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9de",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9e1",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9e4",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c9ea",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9eb",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ec",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9f1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": "*(p + 2) : "
  },
  {
   "line": 21,
   "i": 2,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f4",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c97c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c97f",
     "mnemonic": "lea",
     "operands": "-0x7cfb7(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c985",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c986",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c98c",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c98d",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c992",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c995",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c998",
     "mnemonic": "push",
     "operands": "-0xc(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804c99b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c99c",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9a1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9a4",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9a7",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9ad",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ae",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9af",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9b4",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 3,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd10",
    "value": "17",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 24,
     "address": "0xffffdd10",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x804c9b7",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804c9ba",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804c9c1",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x804c9c4",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9c6",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c9c8",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9cb",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9cf",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804c9d2",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c9d8",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9d9",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9de",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9e1",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9e4",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c9ea",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9eb",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ec",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9f1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": "*(p + 3) : "
  },
  {
   "line": 21,
   "i": 3,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f4",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c97c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c97f",
     "mnemonic": "lea",
     "operands": "-0x7cfb7(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c985",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c986",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c98c",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c98d",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c992",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c995",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c998",
     "mnemonic": "push",
     "operands": "-0xc(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804c99b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c99c",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9a1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9a4",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9a7",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9ad",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ae",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9af",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9b4",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 4,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd18",
    "value": "50",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 32,
     "address": "0xffffdd18",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x804c9b7",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804c9ba",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804c9c1",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x804c9c4",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9c6",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804c9c8",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9cb",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804c9cf",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804c9d2",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804c9d8",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9d9",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9de",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804c9e1",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804c9e4",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804c9ea",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9eb",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804c9ec",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804c9f1",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": "*(p + 4) : "
  },
  {
   "line": 21,
   "i": 4,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f4",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804c9f8",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804c9fc",
     "mnemonic": "jle",
     "operands": "0x804c97c <main()+151>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca02",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca05",
     "mnemonic": "lea",
     "operands": "-0x7cfa8(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca0b",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca0c",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca12",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca13",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca18",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca1b",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca1e",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804ca24",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca25",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca26",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca2b",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 27,
   "i": null,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca2e",
     "mnemonic": "movl",
     "operands": "$0x0,-0x10(%ebp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x804ca35",
     "mnemonic": "jmp",
     "operands": "0x804cab3 <main()+462>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca37",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca3a",
     "mnemonic": "lea",
     "operands": "-0x7cf81(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca40",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca41",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca47",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca48",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca4d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca50",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca53",
     "mnemonic": "push",
     "operands": "-0x10(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804ca56",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca57",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca5c",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca5f",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca62",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca68",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca69",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca6a",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca6f",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 0,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdcf8",
    "value": "1000",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 0,
     "address": "0xffffdcf8",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x804ca72",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804ca75",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804ca7c",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804ca7f",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca81",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804ca83",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca86",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca8a",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804ca8d",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca93",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca94",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca99",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca9c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca9f",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804caa5",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa6",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa7",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804caac",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": "*(balance + 0) : "
  },
  {
   "line": 27,
   "i": 0,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804caaf",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca37",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca3a",
     "mnemonic": "lea",
     "operands": "-0x7cf81(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca40",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca41",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca47",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca48",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca4d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca50",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca53",
     "mnemonic": "push",
     "operands": "-0x10(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804ca56",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca57",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca5c",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca5f",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca62",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca68",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca69",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca6a",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca6f",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 1,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd00",
    "value": "2",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 8,
     "address": "0xffffdd00",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x804ca72",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804ca75",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804ca7c",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804ca7f",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca81",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804ca83",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca86",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca8a",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804ca8d",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca93",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca94",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca99",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca9c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca9f",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804caa5",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa6",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa7",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804caac",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": "*(balance + 1) : "
  },
  {
   "line": 27,
   "i": 1,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804caaf",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca37",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca3a",
     "mnemonic": "lea",
     "operands": "-0x7cf81(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca40",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca41",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca47",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca48",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca4d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca50",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca53",
     "mnemonic": "push",
     "operands": "-0x10(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804ca56",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca57",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca5c",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca5f",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca62",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca68",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca69",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca6a",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca6f",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 2,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd08",
    "value": "3.3999999999999999",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 16,
     "address": "0xffffdd08",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x804ca72",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804ca75",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804ca7c",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804ca7f",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca81",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804ca83",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca86",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca8a",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804ca8d",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca93",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca94",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca99",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca9c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca9f",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804caa5",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa6",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa7",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804caac",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": "*(balance + 2) : "
  },
  {
   "line": 27,
   "i": 2,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804caaf",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca37",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca3a",
     "mnemonic": "lea",
     "operands": "-0x7cf81(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca40",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca41",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca47",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca48",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca4d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca50",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca53",
     "mnemonic": "push",
     "operands": "-0x10(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804ca56",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca57",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca5c",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca5f",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca62",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca68",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca69",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca6a",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca6f",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 3,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd10",
    "value": "17",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 24,
     "address": "0xffffdd10",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x804ca72",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804ca75",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804ca7c",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804ca7f",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca81",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804ca83",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca86",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca8a",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804ca8d",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca93",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca94",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca99",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca9c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca9f",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804caa5",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa6",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa7",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804caac",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": "*(balance + 3) : "
  },
  {
   "line": 27,
   "i": 3,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804caaf",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804ca37",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca3a",
     "mnemonic": "lea",
     "operands": "-0x7cf81(%ebx),%eax",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca40",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca41",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca47",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca48",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca4d",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca50",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca53",
     "mnemonic": "push",
     "operands": "-0x10(%ebp)",
     "marks": [],
     "gloss": "push/i"
    },
    {
     "address": "0x804ca56",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca57",
     "mnemonic": "call",
     "operands": "0x80ba470 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca5c",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca5f",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca62",
     "mnemonic": "lea",
     "operands": "-0x7cfb0(%ebx),%edx",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca68",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca69",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca6a",
     "mnemonic": "call",
     "operands": "0x80b9fd0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca6f",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 4,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
    "address": "0xffffdd18",
    "value": "50",
    "sum": {
     "register": "eax",
     "base": "0xffffdcf8",
     "offset": 32,
     "address": "0xffffdd18",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x804ca72",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x804ca75",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x804ca7c",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x804ca7f",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca81",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x804ca83",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca86",
     "mnemonic": "lea",
     "operands": "-0x8(%esp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804ca8a",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x804ca8d",
     "mnemonic": "mov",
     "operands": "$0x8211d40,%eax",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x804ca93",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804ca94",
     "mnemonic": "call",
     "operands": "0x80bb0c0 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804ca99",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x804ca9c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x804ca9f",
     "mnemonic": "mov",
     "operands": "$0x80b9900,%edx",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "mov/std::endl"
    },
    {
     "address": "0x804caa5",
     "mnemonic": "push",
     "operands": "%edx",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa6",
     "mnemonic": "push",
     "operands": "%eax",
     "marks": [],
     "gloss": "push"
    },
    {
     "address": "0x804caa7",
     "mnemonic": "call",
     "operands": "0x80b8b10 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x804caac",
     "mnemonic": "add",
     "operands": "$0x10,%esp",
     "marks": [],
     "gloss": "add"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": "*(balance + 4) : "
  },
  {
   "line": 27,
   "i": 4,
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804caaf",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804cab3",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x804cab7",
     "mnemonic": "jle",
     "operands": "0x804ca37 <main()+338>",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804cabd",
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
   "p": "0xffffdcf8",
   "p_bytes": [
    "f8",
    "dc",
    "ff",
    "ff"
   ],
   "balance": [
    {
     "address": "0xffffdcf8",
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
     "address": "0xffffdd00",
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
     "address": "0xffffdd08",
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
     "address": "0xffffdd10",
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
     "address": "0xffffdd18",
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
     "address": "0x804cac2",
     "mnemonic": "lea",
     "operands": "-0x8(%ebp),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804cac5",
     "mnemonic": "pop",
     "operands": "%ecx",
     "marks": [],
     "gloss": "pop"
    },
    {
     "address": "0x804cac6",
     "mnemonic": "pop",
     "operands": "%ebx",
     "marks": [],
     "gloss": "pop"
    },
    {
     "address": "0x804cac7",
     "mnemonic": "pop",
     "operands": "%ebp",
     "marks": [],
     "gloss": "pop"
    },
    {
     "address": "0x804cac8",
     "mnemonic": "lea",
     "operands": "-0x4(%ecx),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x804cacb",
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
