// Recorded by docs/steps/record.py: do not edit.
window.arrayReportTraces = window.arrayReportTraces || [];
window.arrayReportTraces.push({
 "machine": "s390x",
 "title": "IBM Z (s390x), big-endian",
 "instruction_set": "s390x",
 "compiler": "s390x-linux-gnu-g++ 12.2.0",
 "debugger": "gdb-multiarch 13.1",
 "emulator": "qemu-s390x-static 7.2.22",
 "sizeof": {
  "p": 8,
  "balance": 40
 },
 "cells": {
  "p": "0x4000800b70",
  "balance": "0x4000800b48"
 },
 "slots": {
  "balance": [
   [
    160,
    40
   ]
  ],
  "i": [
   [
    212,
    4
   ],
   [
    208,
    4
   ]
  ],
  "p": [
   [
    200,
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
     "address": "0x1001780",
     "mnemonic": "larl",
     "operands": "%r2,0x114f018",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001786",
     "mnemonic": "brasl",
     "operands": "%r14,0x1002438 <SetConsoleTitleA(char const*)>",
     "marks": [],
     "gloss": "brasl/SetConsoleTitleA"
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
     "address": "0x100178c",
     "mnemonic": "larl",
     "operands": "%r1,0x114f098",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001792",
     "mnemonic": "mvc",
     "operands": "160(40,%r11),0(%r1)",
     "marks": [],
     "gloss": "mvc/balance"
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
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001798",
     "mnemonic": "la",
     "operands": "%r1,216(%r11)",
     "marks": [],
     "gloss": "la"
    },
    {
     "address": "0x100179c",
     "mnemonic": "aghi",
     "operands": "%r1,-56",
     "marks": [],
     "gloss": "aghi"
    },
    {
     "address": "0x10017a0",
     "mnemonic": "stg",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "stg/p"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 20,
   "i": null,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017a6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f032",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017ac",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017b2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017b6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017bc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10017c2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017c6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 21,
   "i": null,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017cc",
     "mnemonic": "mvhi",
     "operands": "212(%r11),0",
     "marks": [],
     "gloss": "mvhi/i"
    },
    {
     "address": "0x10017d2",
     "mnemonic": "j",
     "operands": "0x1001852 <main()+226>",
     "marks": [],
     "gloss": "j"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": ""
  },
  {
   "line": 22,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017d6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f04e",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017dc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017e2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017e6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017ec",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10017f2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017f6",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017fc",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001800",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001806",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100180a",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 0,
    "address": "0x4000800b48",
    "value": "1000",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 0,
     "address": "0x4000800b48",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x1001810",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x1001816",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x100181c",
     "mnemonic": "ag",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "ag/p"
    },
    {
     "address": "0x1001822",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x1001828",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x100182c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x1001832",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001836",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x100183c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x1001842",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001846",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": "*(p + 0) : "
  },
  {
   "line": 21,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100184c",
     "mnemonic": "asi",
     "operands": "212(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017d6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f04e",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017dc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017e2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017e6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017ec",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10017f2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017f6",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017fc",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001800",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001806",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100180a",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 1,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 1,
    "address": "0x4000800b50",
    "value": "2",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 8,
     "address": "0x4000800b50",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x1001810",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x1001816",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x100181c",
     "mnemonic": "ag",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "ag/p"
    },
    {
     "address": "0x1001822",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x1001828",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x100182c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x1001832",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001836",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x100183c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x1001842",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001846",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": "*(p + 1) : "
  },
  {
   "line": 21,
   "i": 1,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100184c",
     "mnemonic": "asi",
     "operands": "212(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017d6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f04e",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017dc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017e2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017e6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017ec",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10017f2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017f6",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017fc",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001800",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001806",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100180a",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 2,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 2,
    "address": "0x4000800b58",
    "value": "3.3999999999999999",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 16,
     "address": "0x4000800b58",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x1001810",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x1001816",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x100181c",
     "mnemonic": "ag",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "ag/p"
    },
    {
     "address": "0x1001822",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x1001828",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x100182c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x1001832",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001836",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x100183c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x1001842",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001846",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": "*(p + 2) : "
  },
  {
   "line": 21,
   "i": 2,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100184c",
     "mnemonic": "asi",
     "operands": "212(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017d6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f04e",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017dc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017e2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017e6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017ec",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10017f2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017f6",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017fc",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001800",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001806",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100180a",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 3,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 3,
    "address": "0x4000800b60",
    "value": "17",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 24,
     "address": "0x4000800b60",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x1001810",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x1001816",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x100181c",
     "mnemonic": "ag",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "ag/p"
    },
    {
     "address": "0x1001822",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x1001828",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x100182c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x1001832",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001836",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x100183c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x1001842",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001846",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": "*(p + 3) : "
  },
  {
   "line": 21,
   "i": 3,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100184c",
     "mnemonic": "asi",
     "operands": "212(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x10017d6",
     "mnemonic": "larl",
     "operands": "%r3,0x114f04e",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10017dc",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10017e2",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017e6",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017ec",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10017f2",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10017f6",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10017fc",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001800",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001806",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100180a",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 23,
   "i": 4,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "p + i",
    "index": 4,
    "address": "0x4000800b68",
    "value": "50",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 32,
     "address": "0x4000800b68",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x1001810",
     "mnemonic": "lgf",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x1001816",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x100181c",
     "mnemonic": "ag",
     "operands": "%r1,200(%r11)",
     "marks": [
      "p"
     ],
     "gloss": "ag/p"
    },
    {
     "address": "0x1001822",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x1001828",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x100182c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x1001832",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001836",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x100183c",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x1001842",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001846",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": "*(p + 4) : "
  },
  {
   "line": 21,
   "i": 4,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100184c",
     "mnemonic": "asi",
     "operands": "212(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001852",
     "mnemonic": "l",
     "operands": "%r1,212(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001856",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x100185a",
     "mnemonic": "jle",
     "operands": "0x10017d6 <main()+102>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100185e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f05c",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001864",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100186a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100186e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x1001874",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x100187a",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100187e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 27,
   "i": null,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001884",
     "mnemonic": "mvhi",
     "operands": "208(%r11),0",
     "marks": [],
     "gloss": "mvhi/i"
    },
    {
     "address": "0x100188a",
     "mnemonic": "j",
     "operands": "0x100190e <main()+414>",
     "marks": [],
     "gloss": "j"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": ""
  },
  {
   "line": 28,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100188e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f084",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001894",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100189a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100189e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018a4",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018aa",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018ae",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018b4",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018b8",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10018be",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018c2",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 0,
    "address": "0x4000800b48",
    "value": "1000",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 0,
     "address": "0x4000800b48",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x10018c8",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018ce",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x10018d4",
     "mnemonic": "aghik",
     "operands": "%r2,%r11,160",
     "marks": [
      "balance"
     ],
     "gloss": "aghik/balance"
    },
    {
     "address": "0x10018da",
     "mnemonic": "agr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "agr"
    },
    {
     "address": "0x10018de",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x10018e4",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x10018e8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10018ee",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018f2",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018f8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10018fe",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001902",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": "*(balance + 0) : "
  },
  {
   "line": 27,
   "i": 0,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001908",
     "mnemonic": "asi",
     "operands": "208(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100188e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f084",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001894",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100189a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100189e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018a4",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018aa",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018ae",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018b4",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018b8",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10018be",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018c2",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 1,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 1,
    "address": "0x4000800b50",
    "value": "2",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 8,
     "address": "0x4000800b50",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x10018c8",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018ce",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x10018d4",
     "mnemonic": "aghik",
     "operands": "%r2,%r11,160",
     "marks": [
      "balance"
     ],
     "gloss": "aghik/balance"
    },
    {
     "address": "0x10018da",
     "mnemonic": "agr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "agr"
    },
    {
     "address": "0x10018de",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x10018e4",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x10018e8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10018ee",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018f2",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018f8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10018fe",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001902",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": "*(balance + 1) : "
  },
  {
   "line": 27,
   "i": 1,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001908",
     "mnemonic": "asi",
     "operands": "208(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100188e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f084",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001894",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100189a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100189e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018a4",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018aa",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018ae",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018b4",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018b8",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10018be",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018c2",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 2,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 2,
    "address": "0x4000800b58",
    "value": "3.3999999999999999",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 16,
     "address": "0x4000800b58",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x10018c8",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018ce",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x10018d4",
     "mnemonic": "aghik",
     "operands": "%r2,%r11,160",
     "marks": [
      "balance"
     ],
     "gloss": "aghik/balance"
    },
    {
     "address": "0x10018da",
     "mnemonic": "agr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "agr"
    },
    {
     "address": "0x10018de",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x10018e4",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x10018e8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10018ee",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018f2",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018f8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10018fe",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001902",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": "*(balance + 2) : "
  },
  {
   "line": 27,
   "i": 2,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001908",
     "mnemonic": "asi",
     "operands": "208(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100188e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f084",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001894",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100189a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100189e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018a4",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018aa",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018ae",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018b4",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018b8",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10018be",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018c2",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 3,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 3,
    "address": "0x4000800b60",
    "value": "17",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 24,
     "address": "0x4000800b60",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x10018c8",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018ce",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x10018d4",
     "mnemonic": "aghik",
     "operands": "%r2,%r11,160",
     "marks": [
      "balance"
     ],
     "gloss": "aghik/balance"
    },
    {
     "address": "0x10018da",
     "mnemonic": "agr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "agr"
    },
    {
     "address": "0x10018de",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x10018e4",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x10018e8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10018ee",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018f2",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018f8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10018fe",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001902",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": "*(balance + 3) : "
  },
  {
   "line": 27,
   "i": 3,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001908",
     "mnemonic": "asi",
     "operands": "208(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100188e",
     "mnemonic": "larl",
     "operands": "%r3,0x114f084",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x1001894",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x100189a",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x100189e",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018a4",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018aa",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018ae",
     "mnemonic": "brasl",
     "operands": "%r14,0x10798b8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018b4",
     "mnemonic": "lgr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018b8",
     "mnemonic": "larl",
     "operands": "%r3,0x114f056",
     "marks": [],
     "gloss": "larl"
    },
    {
     "address": "0x10018be",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018c2",
     "mnemonic": "brasl",
     "operands": "%r14,0x1079410 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": ""
  },
  {
   "line": 29,
   "i": 4,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": {
    "via": "balance + i",
    "index": 4,
    "address": "0x4000800b68",
    "value": "50",
    "sum": {
     "register": "r1",
     "base": "0x4000800b48",
     "offset": 32,
     "address": "0x4000800b68",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x10018c8",
     "mnemonic": "lgf",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "lgf/i"
    },
    {
     "address": "0x10018ce",
     "mnemonic": "sllg",
     "operands": "%r1,%r1,3",
     "marks": [
      "scale"
     ],
     "gloss": "sllg"
    },
    {
     "address": "0x10018d4",
     "mnemonic": "aghik",
     "operands": "%r2,%r11,160",
     "marks": [
      "balance"
     ],
     "gloss": "aghik/balance"
    },
    {
     "address": "0x10018da",
     "mnemonic": "agr",
     "operands": "%r1,%r2",
     "marks": [],
     "gloss": "agr"
    },
    {
     "address": "0x10018de",
     "mnemonic": "lg",
     "operands": "%r1,0(%r1)",
     "marks": [],
     "gloss": "lg"
    },
    {
     "address": "0x10018e4",
     "mnemonic": "ldgr",
     "operands": "%f0,%r1",
     "marks": [],
     "gloss": "ldgr"
    },
    {
     "address": "0x10018e8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb358",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "lgrl/std::cout"
    },
    {
     "address": "0x10018ee",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x10018f2",
     "mnemonic": "brasl",
     "operands": "%r14,0x107a4e8 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "brasl/stream"
    },
    {
     "address": "0x10018f8",
     "mnemonic": "lgrl",
     "operands": "%r1,0x11bb2f0",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "lgrl/std::endl"
    },
    {
     "address": "0x10018fe",
     "mnemonic": "lgr",
     "operands": "%r3,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001902",
     "mnemonic": "brasl",
     "operands": "%r14,0x1077d98 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "brasl/stream"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": "*(balance + 4) : "
  },
  {
   "line": 27,
   "i": 4,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x1001908",
     "mnemonic": "asi",
     "operands": "208(%r11),1",
     "marks": [],
     "gloss": "asi/i"
    },
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100190e",
     "mnemonic": "l",
     "operands": "%r1,208(%r11)",
     "marks": [],
     "gloss": "l/i"
    },
    {
     "address": "0x1001912",
     "mnemonic": "chi",
     "operands": "%r1,4",
     "marks": [],
     "gloss": "chi"
    },
    {
     "address": "0x1001916",
     "mnemonic": "jle",
     "operands": "0x100188e <main()+286>",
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
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100191a",
     "mnemonic": "lhi",
     "operands": "%r1,0",
     "marks": [],
     "gloss": "lhi"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 33,
   "i": null,
   "p": "0x4000800b48",
   "p_bytes": [
    "00",
    "00",
    "00",
    "40",
    "00",
    "80",
    "0b",
    "48"
   ],
   "balance": [
    {
     "address": "0x4000800b48",
     "value": "1000",
     "bytes": [
      "40",
      "8f",
      "40",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b50",
     "value": "2",
     "bytes": [
      "40",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b58",
     "value": "3.3999999999999999",
     "bytes": [
      "40",
      "0b",
      "33",
      "33",
      "33",
      "33",
      "33",
      "33"
     ]
    },
    {
     "address": "0x4000800b60",
     "value": "17",
     "bytes": [
      "40",
      "31",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    },
    {
     "address": "0x4000800b68",
     "value": "50",
     "bytes": [
      "40",
      "49",
      "00",
      "00",
      "00",
      "00",
      "00",
      "00"
     ]
    }
   ],
   "read": null,
   "instructions": [
    {
     "address": "0x100191e",
     "mnemonic": "lgfr",
     "operands": "%r1,%r1",
     "marks": [],
     "gloss": "lgfr"
    },
    {
     "address": "0x1001922",
     "mnemonic": "lgr",
     "operands": "%r2,%r1",
     "marks": [],
     "gloss": "lgr"
    },
    {
     "address": "0x1001926",
     "mnemonic": "lmg",
     "operands": "%r11,%r15,304(%r11)",
     "marks": [],
     "gloss": "lmg"
    },
    {
     "address": "0x100192c",
     "mnemonic": "br",
     "operands": "%r14",
     "marks": [],
     "gloss": "br"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  }
 ]
});
