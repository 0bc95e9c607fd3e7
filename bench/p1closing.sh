database=closing_p1
create_register "$database" "$large"
sql "$database" -c "call dba.FA_CalculateDepr('HQ', 1, (dba.existing_period(1)).EndDate, 'DEP', 'DEPR', 1, 'ANNA', 1)" \
    -c "vacuum analyze"
for _ in 1 2; do
    sql "$database" -c "select 'total', bench.seconds('select dba.depreciation_differs(1)')" \
        -c "select 'entity', bench.seconds('select dba.entity_depreciation_differs(1)')" \
        -c "begin" -c "select 'close', bench.seconds('call dba.FACreate_ClosePeriod(1, 1, ''ADMIN'')')" -c "rollback"
done
sql "$database" -c "alter function dba.entity_depreciation_differs(integer) set max_parallel_workers_per_gather = 8"
for _ in 1 2; do
    sql "$database" -c "select 'entity, 8 workers', bench.seconds('select dba.entity_depreciation_differs(1)')" \
        -c "begin" -c "select 'close, 8 workers', bench.seconds('call dba.FACreate_ClosePeriod(1, 1, ''ADMIN'')')" -c "rollback"
done
sql "$database" -c "set max_parallel_workers_per_gather = 8" -c "set enable_nestloop = off" -c "explain analyze select i.EntityID, sum(b.Depr1), sum(b.Depr2) from dba.FA_Balance b join dba.FA_Item i using (FA_ID) where b.PeriodID = 1 and (b.Depr1 <> 0 or b.Depr2 <> 0) group by 1"
sql postgres -c "drop database $database"
