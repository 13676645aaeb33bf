* Every punctuation character drawn: the command characters move to what is left
PRIVATE cCode := "A1"
@ 0,5 SAY "{}|~^#$%&=?:`\-.()"
@ 10,0 SAY "[a"
@ 11,0 SAY;
"!b"
@ 12,5 SAY "c" + "<"
@ 13,5 SAY "d>"
@ 14,0 SAY "/e"
@ 15,5 SAY "Code:" GET cCode
READ
