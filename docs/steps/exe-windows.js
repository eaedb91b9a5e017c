// Read from the Windows .exe by docs/steps/record.py: do not edit.
window.arrayReportExe = {
 "title": "The Windows .exe (32-bit x86), read from the .exe, not recorded from a run",
 "compiler": "i686-w64-mingw32-g++-posix 12-posix",
 "debugger": "gdb-multiarch 13.1",
 "instruction_set": "i686",
 "offsets": {
  "p": -20,
  "balance": -64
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
 "lines": {
  "23": [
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
  "29": [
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
  ]
 }
};
