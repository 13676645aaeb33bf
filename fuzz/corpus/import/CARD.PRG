* CARD.PRG [KAPLOR 2026-04-07 09:05]
* Kundenkarte: a customer card drawn in UTF-8 (kaplor --utf8 card)
CLEAR
@  0, 0 SAY "┌─────────────────── Kunde ───────────────────┐"
@  1, 0 SAY "│ Name:"
@  1,13 GET cname PICTURE "@!"
@  1,46 SAY "│"
@  2, 0 SAY "│ Straße:"
@  2,13 GET cstrasse
@  2,46 SAY "│"
@  3, 0 SAY "│ Größe:"
@  3,13 GET ngroesse PICTURE "999"
@  3,28 SAY "cm  Größte:"
@  3,41 SAY nmax
@  3,46 SAY "│"
@  4, 0 SAY "│ Café:"
@  4,13 GET lcafe PICTURE "Y"
@  4,46 SAY "│"
@  5, 0 SAY "└─────────────────────────────────────────────┘"
READ
