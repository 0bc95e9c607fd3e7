-- Only the logins of users are counted; one that no user has waits on its desk alone (the routines of signing on).

COMMENT ON TABLE sec.sign_on_failures IS 'failed sign-ons of the logins that users have, written only by signing on.';
COMMENT ON COLUMN sec.sign_on_failures.login IS 'in capitals; never a login that no user has';

INSERT INTO dba.schema_version VALUES (17);
