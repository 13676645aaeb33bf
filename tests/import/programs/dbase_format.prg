* A dBase III Plus format file: several commands a row, lower case
private cfirst := "Ann", clast := "Lee", ccity := "Oslo", czip := "0150", nbal := 1234.5
@ 1,25 say "CUSTOMER MAINTENANCE"
@ 3,2 say "First:" get cfirst pict "@!"
@ 3,30 say "Last:" get clast
@ 5,2 say "City:"
@ 5,9 get ccity
@ 5,30 say "Zip:"
@ 5,35 get czip pict "9999"
@ 7,2 say "Balance:"
@ 7,11 say nbal pict "999,999.99"
@ 9,2 say [It's "due"]
read
