* A list drawn by a counter: each SAY takes the next line
PRIVATE aLines := { "first", "second", "third", "fourth" }, i := 0
@ 5,2 SAY aLines[++i]
@ 3,2 SAY aLines[++i]
@ 4,2 SAY aLines[++i]
@ 6,2 SAY "Count:"
@ 6,9 SAY Str( i, 1 )
@ 1,2 SAY aLines[i]
READ
