* Supplier maintenance, written by hand
USE supplier
CLEAR
@ 1,30 say "SUPPLIERS"
@ 3, 2 SAY "Code:" GET scode PICT "@!"
@ 3,20 SAY 'Name:'
@ 3,26 GET sname PICTURE "@!S30"
@ 5,2 Say [Balance (<EUR>):]
@ 5,19 SAY str(nbal, 10, 2)
@ 6,2 SAY "It's " + '"due"'
@ 7, 2 SAY "City:"; 
  GET scity
@ 8,2 SAY "Zip:"
@ 8,6 GET szip
@ 9,2 GET sphone PICTURE "(999) 999-9999" VALID !empty(sphone)
@ 10,0 SAY "/ notes"
@ 11,2 GET snote1 PICTURE "XXXXXXXXXX"
@ 11,14 SAY "*"
@ 12,2 GET slim PICTURE "99,999.99"
@ 12,4 SAY "!"
@ 13,5 GET sfirst
@ 13,2 GET searly
@ 15,0 TO 15,60
@ 16,2 SAY "Ready" COLOR "W+/B"
SET FILTER TO [x]
READ
