-- The kinds of transaction, by the codes that a transaction type and a transaction hold in TransCode. Each is an
-- immutable SQL function, which the planner replaces by its value: a statement is planned as with the number.

CREATE OR REPLACE FUNCTION dba.addition_kind() RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 1::smallint $$;

CREATE OR REPLACE FUNCTION dba.disposal_kind() RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 3::smallint $$;

CREATE OR REPLACE FUNCTION dba.debit_adjustment_kind() RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 5::smallint $$;

CREATE OR REPLACE FUNCTION dba.credit_adjustment_kind() RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 6::smallint $$;

CREATE OR REPLACE FUNCTION dba.transfer_kind() RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 20::smallint $$;
