* A routine that its caller goes on from: no RETURN, the cursor stays
PRIVATE nTotal := 12.5
@ 18, 2 SAY "Total:"
@ 18,10 SAY nTotal PICTURE "999.99"
@ 2,60 SAY "Report"
