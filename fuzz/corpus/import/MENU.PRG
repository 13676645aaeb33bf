* MENU.PRG [KAPLOR 2026-04-07 09:05]
* Main menu: '<' and '>' frame the keys on screen, so fields use '{' and '}'
CLEAR
SET BELL OFF
@  0,25 SAY "MAIN MENU"
@  0,57 SAY date()
@  1,17 SAY "------------------------"
@  2,19 SAY "<1>  Customers"
@  3,19 SAY "<2>  Invoices"
@  4,19 SAY "<3>  Reports"
@  5,19 SAY "<0>  Quit"
@  6,17 SAY "------------------------"
@  7,19 SAY "Your choice:"
@  7,33 GET nchoice PICTURE "9"
READ
