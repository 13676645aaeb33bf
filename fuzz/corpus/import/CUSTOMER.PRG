* CUSTOMER.PRG [KAPLOR 2026-04-07 09:05]
* Customer entry form
CLEAR
SET BELL OFF
@  1,25 SAY "CUSTOMER ENTRY"
@  2, 4 SAY "----------------------------------------------------------"
@  3, 4 SAY "Number:"
@  3,14 GET mcustno PICTURE "99999"
@  3,33 SAY "Since:"
@  3,42 GET msince PICTURE "99/99/99"
@  4, 4 SAY "Name:"
@  4,14 GET mname PICTURE "@!"
@  5, 4 SAY "Street:"
@  5,14 GET mstreet
@  6, 4 SAY "City:"
@  6,14 GET mcity PICTURE "@!"
@  6,42 SAY "Zip:"
@  6,48 GET mzip PICTURE "99999"
@  7, 4 SAY "Phone:"
@  7,14 GET mphone PICTURE "(999) 999-9999"
@  8, 4 SAY "----------------------------------------------------------"
@  9, 4 SAY "Balance:"
@  9,14 SAY mbalance PICTURE "999,999.99"
READ
