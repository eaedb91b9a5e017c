// Recorded by docs/steps/record.py: do not edit.
window.arrayReportTraces = window.arrayReportTraces || [];
window.arrayReportTraces.push({
 "machine": "windows",
 "title": "Windows on 32-bit x86 (the .exe under Wine), little-endian",
 "instruction_set": "i686",
 "compiler": "i686-w64-mingw32-g++-posix 12-posix",
 "debugger": "gdb-multiarch 13.1",
 "emulator": "wine 8.0",
 "sizeof": {
  "p": 4,
  "balance": 40
 },
 "cells": {
  "p": "0x76fe74",
  "balance": "0x76fe48"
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
     "address": "0x4015c6",
     "mnemonic": "movl",
     "operands": "$0x4ba048,(%esp)",
     "marks": [],
     "gloss": "movl/argument"
    },
    {
     "address": "0x4015cd",
     "mnemonic": "mov",
     "operands": "0x506300,%eax",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4015d2",
     "mnemonic": "call",
     "operands": "*%eax",
     "marks": [],
     "gloss": "call"
    },
    {
     "address": "0x4015d4",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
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
     "address": "0x4015d7",
     "mnemonic": "fldl",
     "operands": "0x4ba0c0",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x4015dd",
     "mnemonic": "fstpl",
     "operands": "-0x40(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x4015e0",
     "mnemonic": "fldl",
     "operands": "0x4ba0c8",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x4015e6",
     "mnemonic": "fstpl",
     "operands": "-0x38(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x4015e9",
     "mnemonic": "fldl",
     "operands": "0x4ba0d0",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x4015ef",
     "mnemonic": "fstpl",
     "operands": "-0x30(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x4015f2",
     "mnemonic": "fldl",
     "operands": "0x4ba0d8",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x4015f8",
     "mnemonic": "fstpl",
     "operands": "-0x28(%ebp)",
     "marks": [],
     "gloss": "fstpl/balance"
    },
    {
     "address": "0x4015fb",
     "mnemonic": "fldl",
     "operands": "0x4ba0e0",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x401601",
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
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401604",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x401607",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x40160a",
     "mnemonic": "movl",
     "operands": "$0x4ba061,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401612",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401619",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40161e",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401625",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401627",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40162c",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "",
   "waiting": ""
  },
  {
   "line": 21,
   "i": null,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x40162f",
     "mnemonic": "movl",
     "operands": "$0x0,-0xc(%ebp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x401636",
     "mnemonic": "jmp",
     "operands": "0x4016a4 <main()+244>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401638",
     "mnemonic": "movl",
     "operands": "$0x4ba07d,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401640",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401647",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40164c",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40164e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401651",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401654",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401656",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40165b",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40165e",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401666",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401669",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe48",
    "value": "1000",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 0,
     "address": "0x76fe48",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x40166e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401671",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401678",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x40167b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40167d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40167f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401682",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401687",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40168c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40168f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401696",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401698",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40169d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n",
   "waiting": "*(p + 0) : "
  },
  {
   "line": 21,
   "i": 0,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a0",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401638",
     "mnemonic": "movl",
     "operands": "$0x4ba07d,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401640",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401647",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40164c",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40164e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401651",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401654",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401656",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40165b",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40165e",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401666",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401669",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe50",
    "value": "2",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 8,
     "address": "0x76fe50",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x40166e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401671",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401678",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x40167b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40167d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40167f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401682",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401687",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40168c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40168f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401696",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401698",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40169d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n",
   "waiting": "*(p + 1) : "
  },
  {
   "line": 21,
   "i": 1,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a0",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401638",
     "mnemonic": "movl",
     "operands": "$0x4ba07d,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401640",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401647",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40164c",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40164e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401651",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401654",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401656",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40165b",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40165e",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401666",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401669",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe58",
    "value": "3.3999999999999999",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 16,
     "address": "0x76fe58",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x40166e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401671",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401678",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x40167b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40167d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40167f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401682",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401687",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40168c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40168f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401696",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401698",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40169d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n",
   "waiting": "*(p + 2) : "
  },
  {
   "line": 21,
   "i": 2,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a0",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401638",
     "mnemonic": "movl",
     "operands": "$0x4ba07d,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401640",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401647",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40164c",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40164e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401651",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401654",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401656",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40165b",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40165e",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401666",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401669",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe60",
    "value": "17",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 24,
     "address": "0x76fe60",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x40166e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401671",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401678",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x40167b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40167d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40167f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401682",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401687",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40168c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40168f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401696",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401698",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40169d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n",
   "waiting": "*(p + 3) : "
  },
  {
   "line": 21,
   "i": 3,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a0",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401638",
     "mnemonic": "movl",
     "operands": "$0x4ba07d,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401640",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x401647",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40164c",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x40164e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401651",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401654",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401656",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40165b",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40165e",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401666",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401669",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe68",
    "value": "50",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 32,
     "address": "0x76fe68",
     "from": "p"
    }
   },
   "instructions": [
    {
     "address": "0x40166e",
     "mnemonic": "mov",
     "operands": "-0xc(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401671",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401678",
     "mnemonic": "mov",
     "operands": "-0x14(%ebp),%eax",
     "marks": [
      "p"
     ],
     "gloss": "mov/p"
    },
    {
     "address": "0x40167b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40167d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40167f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401682",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401687",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40168c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40168f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401696",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401698",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40169d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n",
   "waiting": "*(p + 4) : "
  },
  {
   "line": 21,
   "i": 4,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a0",
     "mnemonic": "addl",
     "operands": "$0x1,-0xc(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016a4",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0xc(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x4016a8",
     "mnemonic": "jle",
     "operands": "0x401638 <main()+136>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016aa",
     "mnemonic": "movl",
     "operands": "$0x4ba08c,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016b2",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016b9",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016be",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x4016c5",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016c7",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016cc",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\n",
   "waiting": ""
  },
  {
   "line": 27,
   "i": null,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016cf",
     "mnemonic": "movl",
     "operands": "$0x0,-0x10(%ebp)",
     "marks": [],
     "gloss": "movl/i"
    },
    {
     "address": "0x4016d6",
     "mnemonic": "jmp",
     "operands": "0x401744 <main()+404>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016d8",
     "mnemonic": "movl",
     "operands": "$0x4ba0b3,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016e0",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016e7",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016ec",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016ee",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4016f1",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x4016f4",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016f6",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016fb",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x4016fe",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401706",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401709",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe48",
    "value": "1000",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 0,
     "address": "0x76fe48",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x40170e",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401711",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401718",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x40171b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40171d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40171f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401722",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401727",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40172c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40172f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401736",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401738",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40173d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n",
   "waiting": "*(balance + 0) : "
  },
  {
   "line": 27,
   "i": 0,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401740",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016d8",
     "mnemonic": "movl",
     "operands": "$0x4ba0b3,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016e0",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016e7",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016ec",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016ee",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4016f1",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x4016f4",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016f6",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016fb",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x4016fe",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401706",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401709",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe50",
    "value": "2",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 8,
     "address": "0x76fe50",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x40170e",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401711",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401718",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x40171b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40171d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40171f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401722",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401727",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40172c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40172f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401736",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401738",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40173d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n",
   "waiting": "*(balance + 1) : "
  },
  {
   "line": 27,
   "i": 1,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401740",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016d8",
     "mnemonic": "movl",
     "operands": "$0x4ba0b3,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016e0",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016e7",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016ec",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016ee",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4016f1",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x4016f4",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016f6",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016fb",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x4016fe",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401706",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401709",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe58",
    "value": "3.3999999999999999",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 16,
     "address": "0x76fe58",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x40170e",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401711",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401718",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x40171b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40171d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40171f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401722",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401727",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40172c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40172f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401736",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401738",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40173d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n",
   "waiting": "*(balance + 2) : "
  },
  {
   "line": 27,
   "i": 2,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401740",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016d8",
     "mnemonic": "movl",
     "operands": "$0x4ba0b3,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016e0",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016e7",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016ec",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016ee",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4016f1",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x4016f4",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016f6",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016fb",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x4016fe",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401706",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401709",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe60",
    "value": "17",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 24,
     "address": "0x76fe60",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x40170e",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401711",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401718",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x40171b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40171d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40171f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401722",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401727",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40172c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40172f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401736",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401738",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40173d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n",
   "waiting": "*(balance + 3) : "
  },
  {
   "line": 27,
   "i": 3,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401740",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x4016d8",
     "mnemonic": "movl",
     "operands": "$0x4ba0b3,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x4016e0",
     "mnemonic": "movl",
     "operands": "$0x4b98a0,(%esp)",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "movl/std::cout"
    },
    {
     "address": "0x4016e7",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016ec",
     "mnemonic": "mov",
     "operands": "%eax,%edx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016ee",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x4016f1",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x4016f4",
     "mnemonic": "mov",
     "operands": "%edx,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x4016f6",
     "mnemonic": "call",
     "operands": "0x472190 <std::basic_ostream<char, std::char_traits<char> >::operator<<(int)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x4016fb",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x4016fe",
     "mnemonic": "movl",
     "operands": "$0x4ba084,0x4(%esp)",
     "marks": [],
     "gloss": "movl"
    },
    {
     "address": "0x401706",
     "mnemonic": "mov",
     "operands": "%eax,(%esp)",
     "marks": [],
     "gloss": "mov/argument"
    },
    {
     "address": "0x401709",
     "mnemonic": "call",
     "operands": "0x4ad0e0 <std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&, char const*)>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
    "address": "0x76fe68",
    "value": "50",
    "sum": {
     "register": "eax",
     "base": "0x76fe48",
     "offset": 32,
     "address": "0x76fe68",
     "from": "balance"
    }
   },
   "instructions": [
    {
     "address": "0x40170e",
     "mnemonic": "mov",
     "operands": "-0x10(%ebp),%eax",
     "marks": [],
     "gloss": "mov/i"
    },
    {
     "address": "0x401711",
     "mnemonic": "lea",
     "operands": "0x0(,%eax,8),%edx",
     "marks": [
      "scale"
     ],
     "gloss": "lea"
    },
    {
     "address": "0x401718",
     "mnemonic": "lea",
     "operands": "-0x40(%ebp),%eax",
     "marks": [
      "balance"
     ],
     "gloss": "lea/balance"
    },
    {
     "address": "0x40171b",
     "mnemonic": "add",
     "operands": "%edx,%eax",
     "marks": [],
     "gloss": "add"
    },
    {
     "address": "0x40171d",
     "mnemonic": "fldl",
     "operands": "(%eax)",
     "marks": [],
     "gloss": "fldl"
    },
    {
     "address": "0x40171f",
     "mnemonic": "fstpl",
     "operands": "(%esp)",
     "marks": [],
     "gloss": "fstpl/argument"
    },
    {
     "address": "0x401722",
     "mnemonic": "mov",
     "operands": "$0x4b98a0,%ecx",
     "marks": [],
     "refers_to": "std::cout",
     "gloss": "mov/std::cout"
    },
    {
     "address": "0x401727",
     "mnemonic": "call",
     "operands": "0x472150 <std::basic_ostream<char, std::char_traits<char> >::operator<<(double)>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40172c",
     "mnemonic": "sub",
     "operands": "$0x8,%esp",
     "marks": [],
     "gloss": "sub"
    },
    {
     "address": "0x40172f",
     "mnemonic": "movl",
     "operands": "$0x4ab220,(%esp)",
     "marks": [],
     "refers_to": "std::basic_ostream<char, std::char_traits<char> >& std::endl<char, std::char_traits<char> >(std::basic_ostream<char, std::char_traits<char> >&)",
     "gloss": "movl/std::endl"
    },
    {
     "address": "0x401736",
     "mnemonic": "mov",
     "operands": "%eax,%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401738",
     "mnemonic": "call",
     "operands": "0x471f80 <std::basic_ostream<char, std::char_traits<char> >::operator<<(std::basic_ostream<char, std::char_traits<char> >& (*)(std::basic_ostream<char, std::char_traits<char> >&))>",
     "marks": [],
     "gloss": "call/stream"
    },
    {
     "address": "0x40173d",
     "mnemonic": "sub",
     "operands": "$0x4,%esp",
     "marks": [],
     "gloss": "sub"
    }
   ],
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n",
   "waiting": "*(balance + 4) : "
  },
  {
   "line": 27,
   "i": 4,
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401740",
     "mnemonic": "addl",
     "operands": "$0x1,-0x10(%ebp)",
     "marks": [],
     "gloss": "addl/i"
    },
    {
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x401744",
     "mnemonic": "cmpl",
     "operands": "$0x4,-0x10(%ebp)",
     "marks": [],
     "gloss": "cmpl/i"
    },
    {
     "address": "0x401748",
     "mnemonic": "jle",
     "operands": "0x4016d8 <main()+296>",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x40174a",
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
   "p": "0x76fe48",
   "p_bytes": [
    "48",
    "fe",
    "76",
    "00"
   ],
   "balance": [
    {
     "address": "0x76fe48",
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
     "address": "0x76fe50",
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
     "address": "0x76fe58",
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
     "address": "0x76fe60",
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
     "address": "0x76fe68",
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
     "address": "0x40174f",
     "mnemonic": "mov",
     "operands": "-0x4(%ebp),%ecx",
     "marks": [],
     "gloss": "mov"
    },
    {
     "address": "0x401752",
     "mnemonic": "leave",
     "operands": "",
     "marks": [],
     "gloss": "leave"
    },
    {
     "address": "0x401753",
     "mnemonic": "lea",
     "operands": "-0x4(%ecx),%esp",
     "marks": [],
     "gloss": "lea"
    },
    {
     "address": "0x401756",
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
