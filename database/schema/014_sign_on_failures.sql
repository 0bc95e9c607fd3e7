-- Wrong passwords, counted for each login in the database, so that every desk makes the next try wait as long.

CREATE TABLE sec.sign_on_failures (
  login    text PRIMARY KEY,          -- in capitals; also a login that no user has
  failures integer NOT NULL,          -- since the last sign-on that succeeded
  next_try timestamptz NOT NULL       -- no password of this login is checked before
);
COMMENT ON TABLE sec.sign_on_failures IS 'failed sign-ons.';

INSERT INTO dba.schema_version VALUES (14);
