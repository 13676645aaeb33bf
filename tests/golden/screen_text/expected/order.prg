* ORDER.PRG [KAPLOR 2026-04-07 09:05]
* Order entry screen
CLEAR
@  1, 8 SAY "ORDER ENTRY"
@  2, 8 SAY "Customer:       Name:    Street:"
@  3, 2 SAY 'Total "net":  it' + "'s done"
