* A dBase III format file of three pages, each ended by READ; the third
* draws over the second, and a label above its field
PRIVATE vcode := "V1", vname := "Acme", vphone := "555", vterms := 30, vnotes := "x"
@ 1,2 SAY "Code:" GET vcode
@ 2,2 SAY "Name:" GET vname
READ
CLEAR
@ 1,2 SAY "Phone:" GET vphone
@ 2,2 SAY "Terms:" GET vterms
READ
@ 5,2 SAY "Notes:" GET vnotes
@ 1,40 SAY "page 3"
READ
