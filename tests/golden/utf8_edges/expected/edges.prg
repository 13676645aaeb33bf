* EDGES.PRG [KAPLOR 2026-04-07 09:05]
* Saved by an editor that writes a byte order mark
@  0, 0 SAY "Name:"
@  0, 7 GET cname PICTURE "@S20"
@  1, 0 SAY "ÂêçÂâç:"
@  1, 5 GET cjname
@  2, 0 SAY "CafeÃÅ:"
@  2, 8 GET ccafe
@  3, 0 SAY "stray Ä byte:"
@  3,15 GET x1
@  4, 0 SAY "cut ‚Ç short:"
@  4,15 GET x2
@  5, 0 SAY "over¿Ølong:"
@  5,13 GET x3
