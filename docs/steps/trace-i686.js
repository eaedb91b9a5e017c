// Recorded by docs/steps/record.py: do not edit.
window.arrayReportTraces = window.arrayReportTraces || [];
window.arrayReportTraces.push({
 "machine": "i686",
 "title": "32-bit x86 (i686), little-endian",
 "compiler": "i686-linux-gnu-g++ 12.2.0",
 "sizeof": {
  "p": 4,
  "balance": 40
 },
 "cells": {
  "p": "0xffffdd24",
  "balance": "0xffffdcf8"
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
    "value": "1000"
   },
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
    "value": "2"
   },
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
    "value": "3.3999999999999999"
   },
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
    "value": "17"
   },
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
    "value": "50"
   },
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
    "value": "1000"
   },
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
    "value": "2"
   },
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
    "value": "3.3999999999999999"
   },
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
    "value": "17"
   },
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
    "value": "50"
   },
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
   "output": "Array values using pointer \n*(p + 0) : 1000\n*(p + 1) : 2\n*(p + 2) : 3.4\n*(p + 3) : 17\n*(p + 4) : 50\nArray values using balance as address \n*(balance + 0) : 1000\n*(balance + 1) : 2\n*(balance + 2) : 3.4\n*(balance + 3) : 17\n*(balance + 4) : 50\n",
   "waiting": ""
  }
 ]
});
