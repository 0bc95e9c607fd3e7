-- What a client may not do to an asset.

CREATE OR REPLACE TRIGGER guard_new_state BEFORE INSERT ON dba.FA_Item FOR EACH ROW
WHEN (NOT dba.in_own_writes() AND (NEW.Added = 1 OR NEW.Disposed = 1 OR NEW.Qty <> 0))
EXECUTE FUNCTION dba.refuse_write('A new asset gets its state and quantity from an approved addition.');

CREATE OR REPLACE FUNCTION dba.guard_asset_change() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  changed text[] := dba.changed_columns(to_jsonb(OLD), to_jsonb(NEW));
BEGIN
  IF changed && '{added, date_acquired, originalprice, orgcurrencyid, qty, disposed, date_disposed, date_added,
                  addedqty, openbal_}' THEN
    RAISE EXCEPTION 'The state, quantity and price of asset % change only through its transactions.', OLD.FA_ID;
  ELSIF OLD.Added = 1 AND changed && '{entityid, unitid, depreciate, ageinmo, ageinmotax, deprmtd, deprmtdtax,
                                       annualized, fv_comm1, fv_comm2, fv_tax1, fv_tax2}' THEN
    RAISE EXCEPTION 'Asset % has been added, so its entity, unit and depreciation settings cannot be changed.',
      OLD.FA_ID;
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER guard_change BEFORE UPDATE ON dba.FA_Item FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_asset_change();
