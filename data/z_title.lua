TITLE = {
    title = "Tavolia 2",
    copyright = "(c) Quorvelware. Demo content pack.",
    version = "0.1",
}
