* INVOICE.PRG [KAPLOR 2026-04-07 09:05]
* Invoice header: numeric pictures through symbols
CLEAR
@  0, 1 SAY "INVOICE                                                 No."
@  0,62 GET ninvno PICTURE "999999"
@  1, 1 SAY "============================================================"
@  1,61 SAY "========="
@  2, 3 SAY "Date:"
@  2,15 GET dinvdate PICTURE "99/99/99"
@  2,42 SAY "Due:"
@  2,49 GET ddue PICTURE "99/99/99"
@  3, 3 SAY "Customer:"
@  3,15 GET ncustno PICTURE "999999"
@  3,27 SAY cname
@  4, 3 SAY "Terms:"
@  4,15 GET cterms PICTURE "@!"
@  4,41 SAY "Days:"
@  4,48 GET ndays PICTURE "999"
@  5, 3 SAY "Discount:"
@  5,15 GET ndisc PICTURE "99.9"
@  5,23 SAY "%                 VAT:"
@  5,48 GET nvat PICTURE "99.9"
@  5,55 SAY "%"
@  6, 3 SAY "Net:"
@  6,15 SAY nnet PICTURE "9,999,999.99"
@  7, 3 SAY "Gross:"
@  7,15 SAY nnet*(1+nvat/100) PICTURE "9,999,999.99"
READ
