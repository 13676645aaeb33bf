// Clipper 5: SetColor(), COLOR clauses, the cursor used after a run
PRIVATE nAmount := 99.95
SetColor("W+/B")
@ 5,10 SAY "Amount:"
@ 3,10 SAY "PAYMENT RECEIVED"
WAIT
@ 10,2 SAY "Total" COLOR "GR+/B"
@ 12,10 SAY "A"
@ 11,10 SAY "B"
@ ROW()+1,40 SAY "next"
@ 14,2 SAY "Amount: " GET nAmount PICTURE "999.99"
READ
