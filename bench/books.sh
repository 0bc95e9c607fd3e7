# The database's own routines, against bare writes of the same rows. Each time is the best of a few tries.

declare -A best

# try DATABASE NAME QUERY commit|rollback [TABLE]: keeps the time that the query gives, if it is the best under that
# name. The table that the query wrote, by default the balances, is vacuumed after.
try() {
    local seconds
    seconds=$(sql "$1" -c begin -c "$3" -c "$4" -c "vacuum analyze ${5:-dba.FA_Balance}")
    best[$2]=$(printf '%s\n' "$seconds" "${best[$2]:-$seconds}" | sort -g | head -n 1)
}

measure_books() {
    local size=$1 database=books_$1 period
    create_register "$database" "$size"
    sql "$database" -f "$root/bench/books.sql"

    for period in 1 2; do
        sql "$database" -c "call bench.copy_balances()" -c "vacuum analyze bench.balances"
        for _ in 1 2; do
            try "$database" "update $size" "select bench.bare_update($period)" rollback bench.balances
        done
        sql "$database" -c "drop table bench.balances"
        try "$database" "depreciation $size" "select bench.depreciation($period)" commit
        try "$database" "transfer $size" "select bench.seconds('call dba.FA_TransferBalance($period)')" commit
        sql "$database" -c "call dba.FACreate_ClosePeriod($period, 1, 'ADMIN')"
    done
    for _ in 1 2 3; do
        try "$database" "one $size" "select bench.one_transaction($size)" rollback
    done

    sql "$database" -c "call bench.add_assets($size + 1, 10000, 3)" -c "call bench.record_batch()" -c "vacuum analyze"
    for _ in 1 2 3; do
        try "$database" "writes $size" "select bench.bare_posting()" rollback
        try "$database" "batch $size" "select bench.batch_posting()" rollback
    done
    sql postgres -c "drop database $database"
}

for size in $(printf '%s\n' 1000 "$small" "$large" | sort -nu); do
    measure_books "$size"
done

for size in "$small" "$large"; do
    echo "$size assets"
    ratio "  depreciation with its journals / bare UPDATE of a copy" "${best[depreciation $size]}" "${best[update $size]}" 1.7
    ratio "  balance transfer / bare UPDATE of a copy" "${best[transfer $size]}" "${best[update $size]}" 3
    ratio "  batch posting of 10,000 transactions / bare writes" "${best[batch $size]}" "${best[writes $size]}" 5
    ratio "  approving and posting one transaction / with 1,000 assets" "${best[one $size]}" "${best[one 1000]}" 2
done
ratio "depreciation of one asset among $large / among $small" \
    "$(awk "BEGIN { print ${best[depreciation $large]} / $large }")" \
    "$(awk "BEGIN { print ${best[depreciation $small]} / $small }")" 1.3
