-- A try is counted as a failure before its password is compared, and each counted try buys exactly one compare, in
-- the connection that made it (the routines of signing on).

CREATE SEQUENCE sec.sign_on_tickets;
COMMENT ON SEQUENCE sec.sign_on_tickets IS 'the tickets of counted sign-on tries.';

ALTER TABLE sec.sign_on_failures
  ADD COLUMN charged_in bigint,       -- the transaction that counted the last try
  ADD COLUMN ticket bigint;           -- which the compare of that try must hold

INSERT INTO dba.schema_version VALUES (20);
