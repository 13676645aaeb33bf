* VENDOR.PRG [KAPLOR 2026-04-07 09:05]
* Vendor form of two pages: page one, its READ, a page break, CLEAR, page two
PRIVATE vcode := "V100", vname := "Acme Tools", vstreet := "1 Main St"
PRIVATE vcity := "Oslo", vzip := "01500", vphone := "5551234567"
PRIVATE vterms := 30, vlimit := 5000, vnotes := "Pays on time"
CLEAR
@  0,14 SAY "VENDOR                                   page 1 of 2"
@  1, 2 SAY "------------------------------------------------------------"
@  1,62 SAY "----"
@  2, 2 SAY "Code:"
@  2,12 GET vcode PICTURE "@!"
@  3, 2 SAY "Name:"
@  3,12 GET vname PICTURE "@!"
@  4, 2 SAY "Street:"
@  4,12 GET vstreet
@  5, 2 SAY "City:"
@  5,12 GET vcity PICTURE "@!"
@  5,39 SAY "Zip:"
@  5,45 GET vzip PICTURE "99999"
READ
CLEAR
@  0,14 SAY "VENDOR                                   page 2 of 2"
@  1, 2 SAY "------------------------------------------------------------"
@  1,62 SAY "----"
@  2, 2 SAY "Phone:"
@  2,12 GET vphone PICTURE "(999) 999-9999"
@  3, 2 SAY "Terms:"
@  3,12 GET vterms PICTURE "99"
@  3,24 SAY "days"
@  4, 2 SAY "Limit:"
@  4,12 GET vlimit PICTURE "99,999"
@  5, 2 SAY "Notes:"
@  5,12 GET vnotes
READ
