* OUT.PRG [KAPLOR 2026-04-07 09:05]
@  0, 2 SAY "Amount:"
@  0,11 GET namt PICTURE "9999"
@  0,20 SAY "Rate:"
@  0,27 GET nrate PICTURE ""
@  1, 2 SAY "Note:"
@  1,11 GET mnote PICTURE "@S20"
@  2, 2 SAY "Sum > limit?  < x"
