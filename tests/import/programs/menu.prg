* A menu: PROMPT and MENU TO, comments, text that needs other command characters
PRIVATE nChoice := 1, cNote := "x"
@ 1,10 SAY [<< MAIN MENU >>]
@ 3,10 PROMPT "1. Customers"
@ 4,10 PROMPT "2. Orders"
MENU TO nChoice
@ 6,10 say 'Note: ' get cNote pict "@!"   && the note
@ 8,0 SAY "[bracket] at column 0"
@ 9,0 SAY "/slash"
@ 10,0 SAY "!bang"
@ 11,5 SAY "a > b, c < d"
READ
