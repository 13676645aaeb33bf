* MENU.PRG [KAPLOR 2026-04-07 09:05]
@  0, 0 SAY "Vendor"
@  0, 8 GET <<
@  0,11 SAY "Maintenance"
@  0,24 SAY >>
@  1, 0 SAY "Today:"
@  1, 8 GET date()
@  2, 0 SAY "Weight:"
@  2, 9 SAY str(n,5)+"
@  2,20 SAY 'kg"'
@  3, 0 SAY "meldung ══"
@  3,16 GET x
@  4, 2 SAY "Name:"
@  4, 9 GET cname
