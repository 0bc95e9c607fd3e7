-- A depreciation run's table of the session takes its columns from a type, so that they are declared once.

-- What a run works out for each balance of the period before it writes: the row that the balance stands in, where its
-- asset stood when the period ended, and its four figures. An asset without its accounts has no figures, and is only
-- logged.
CREATE TYPE dba.depreciation_figures AS (
  balance_row tid, FA_ID dba.id30, has_accounts boolean,
  EntityID dba.id10, GLGroupID dba.id10, CategoryID dba.id10, GroupID dba.id10, DeptID dba.id10, LocationID dba.id10,
  Depr1 dba.amount, Depr2 dba.amount, DeprTax1 dba.amount, DeprTax2 dba.amount
);

INSERT INTO dba.schema_version VALUES (17);
