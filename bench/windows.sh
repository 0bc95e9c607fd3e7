# The windows, driven without a screen: with $large assets, a tenth of them added in period 2, against 1,000 of each.

# create_company DATABASE EARLIER CURRENT: so many assets of the closed period 1, and so many additions that wait to
# be posted in period 2. Another 500 assets have no addition yet.
create_company() {
    create_register "$1" "$2"
    sql "$1" -c "call dba.FA_CalculateDepr('HQ', 1, (dba.existing_period(1)).EndDate, 'DEP', 'DEPR', 1, 'ANNA', 1)" \
        -c "vacuum analyze dba.FA_Balance" -c "call dba.FACreate_ClosePeriod(1, 1, 'ADMIN')" \
        -c "call bench.add_assets($2 + 1, $3, 2)" -c "call bench.register_assets(500)" -c "vacuum analyze" \
        -c "alter database $1 set log_min_duration_statement = 0"
}

build "$root/build/bench" window_benchmarks -DCMAKE_BUILD_TYPE=Release >/dev/null
create_company windows_small 0 1000
create_company windows_large $((large - large / 10)) $((large / 10))

echo "Windows, $large assets"
"$root/build/bench/bin/window_benchmarks" "$KESTROVA_TEST_SERVER dbname=windows_"{small,large} "$server_folder/log" |
    while IFS=$'\t' read -r -a figures; do ratio "  ${figures[0]}" "${figures[@]:1}"; done
sql postgres -c "drop database windows_small with (force)" -c "drop database windows_large with (force)"
