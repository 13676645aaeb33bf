* Long lines: a VALID and an IF past 255 characters
PRIVATE nQty := 1, nMax := 10
@ 2,2 SAY "Quantity:"
@ 2,12 GET nQty PICTURE "999" VALID nQty >= 1 .AND. nQty <= nMax .AND. nQty <> 13 .AND. nQty <> 17 .AND. nQty <> 19 .AND. nQty <> 23 .AND. nQty <> 29 .AND. nQty <> 31 .AND. nQty <> 37 .AND. nQty <> 41 .AND. nQty <> 43 .AND. nQty <> 47 .AND. nQty <> 53 .AND. "a b c d" <> "e f g h"
IF nQty > 0 .AND. nQty < 100 .AND. nMax > 0 .AND. nMax < 1000 .AND. nQty <> 2 .AND. nQty <> 3 .AND. nQty <> 5 .AND. nQty <> 7 .AND. nQty <> 11 .AND. nQty <> 13 .AND. nQty <> 17 .AND. nQty <> 19 .AND. nQty <> 23 .AND. nQty <> 29 .AND. nQty <> 31 .AND. "x y" <> "z"  // a long test
   @ 4,2 SAY "ok"
ENDIF
READ
