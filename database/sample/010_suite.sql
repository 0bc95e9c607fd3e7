-- The suite's own tables for the sample company. The asset module has no windows for these, so to set
-- up a real company, copy this file, put in your own values, and run it after the schema and routines.

INSERT INTO dba.KVConfig (Name, Value) VALUES
  ('CCY1', 'USD'),                -- company currency 1: all rates are stated in it
  ('CCY2', 'EUR'),                -- company currency 2; the same again if you need only one
  ('FAIDNumbering', '1'),         -- asset ids: 1 typed, 2 made from the category's prefix and counter
  ('DepreciateFromLegacy', '1'),  -- 1: the life of an opening balance runs from its acquisition
  ('PP_UseFAModule', '1'),        -- 1: a period is closed only after its depreciation
  ('EOP_UserLimited', '1'),       -- 1: module settings are kept for each user, not in fa.ini
  ('VERSION', '1.0');

INSERT INTO dba.KVEntity (EntityID, Description) VALUES
  ('MFG', 'Alder Creek Manufacturing'), ('TRD', 'Alder Creek Trading');
INSERT INTO dba.KVSite (SiteID, Description) VALUES ('HQ', 'Head office'), ('PLANT', 'River plant');
INSERT INTO dba.KVCountry (CountryID, Name_) VALUES
  ('DE', 'Germany'), ('GB', 'United Kingdom'), ('US', 'United States');
INSERT INTO dba.INUnit (UnitID, Description) VALUES ('LOT', 'Lot'), ('PCS', 'Pieces'), ('SET', 'Set');

-- Users, without passwords. On a shared server each of them chooses one at the first sign-on, and cannot
-- sign on before; the private sample company keeps them without, since only its owner's account can reach it.
-- Level 3 is a supervisor. The first supervisor, whom the program has asked for already, stays as entered.
INSERT INTO sec.users (login, firstname, surname, level, siteid1, siteid2, entity1, entity2, allrights) VALUES
  ('ADMIN', 'Morgan', 'Hale',   3, '0', 'zzzzzzzzzz', '0', 'zzzzzzzzzz', 1),
  ('ANNA',  'Anna',   'Novak',  1, '0', 'zzzzzzzzzz', '0', 'zzzzzzzzzz', 1),
  ('BEN',   'Ben',    'Okafor', 1, '0', 'zzzzzzzzzz', '0', 'zzzzzzzzzz', 1)
ON CONFLICT DO NOTHING;

-- Periods are calendar months, numbered without a gap: here last month is 1, this month is 2, and two
-- years follow. Closing one waits for the inventory module, so without that module set IN_Status to 2.
INSERT INTO dba.KVPeriod (PeriodID, Year, Month, StartDate, EndDate, IN_Status)
SELECT id, extract(year FROM day1), extract(month FROM day1), day1, day1 + interval '1 month - 1 day', 2
FROM generate_series(1, 26) id, date_trunc('month', localtimestamp + (id - 2) * interval '1 month') day1;

-- Rates. Every date needs a rate ID of each type in use: here the period's own number for the commercial
-- rates, and 100 more for the tax rates. A rate is what one unit is worth in company currency 1.
INSERT INTO dba.KVCurrency (CurrencyID, Description) VALUES
  ('EUR', 'Euro'), ('GBP', 'Pound sterling'), ('USD', 'US dollar');
INSERT INTO dba.KVXRType (XRType, Description) VALUES ('COMM', 'Commercial rate'), ('TAX', 'Tax rate');
INSERT INTO dba.KVXRPeriod (XRPeriod, Date1, Date2, XRType)
SELECT first_id + PeriodID, StartDate, EndDate, rate_type
FROM dba.KVPeriod, (VALUES ('COMM', 0), ('TAX', 100)) AS types(rate_type, first_id);
-- Rate IDs that are added later without a number go on from the last of these.
SELECT setval(pg_get_serial_sequence('dba.KVXRPeriod', 'xrperiod'), max(XRPeriod)) FROM dba.KVXRPeriod;
INSERT INTO dba.KVXRate (XRPeriod, CurrencyID, Rate)
SELECT XRPeriod, CurrencyID, Rate
FROM dba.KVXRPeriod JOIN (VALUES ('COMM', 'USD', 1), ('COMM', 'EUR', 1.25), ('COMM', 'GBP', 1.50),
                                 ('TAX', 'USD', 1), ('TAX', 'EUR', 1.28), ('TAX', 'GBP', 1.60))
                         AS rates(XRType, CurrencyID, Rate) USING (XRType);

-- The same chart for both entities. A GL group takes accounts of kind 7, an adjustment those of kind 0.
INSERT INTO dba.GLCOA (Code, EntityID, LongDesc, SystemAcc_)
SELECT EntityID || '-' || number, EntityID, name, kind
FROM dba.KVEntity, (VALUES
  (1290, 'Receivable from asset sales', 7), (1490, 'Asset purchases clearing', 7),
  (1510, 'Buildings', 7), (1520, 'Machinery', 7), (1530, 'Vehicles', 7), (1540, 'Office equipment', 7),
  (1610, 'Accumulated depreciation, buildings', 7), (1620, 'Accumulated depreciation, machinery', 7),
  (1630, 'Accumulated depreciation, vehicles', 7), (1640, 'Accumulated depreciation, office equipment', 7),
  (6100, 'Depreciation expense', 7), (7100, 'Gain or loss on disposals', 7),
  (2100, 'Accounts payable', 0), (3200, 'Revaluation reserve', 0), (6200, 'Impairment losses', 0)
) AS chart(number, name, kind)
ORDER BY 1;

-- Cost centers. The setup row gives each of the four classifications its dimension.
INSERT INTO dba.GLCostCenterNames (CC_No, Description) VALUES
  (1, 'Asset class'), (2, 'Use'), (3, 'Function'), (4, 'Region');
INSERT INTO dba.GLCostCenter (CC_No, CC_ID, Description) VALUES
  (1, 'EQUIP', 'Equipment'), (1, 'FLEET', 'Fleet'), (1, 'PROP', 'Property'),
  (2, 'CORE', 'Core operations'), (2, 'SUPP', 'Support'),
  (3, 'ADM', 'Administration'), (3, 'PROD', 'Production'), (3, 'SALES', 'Sales'),
  (4, 'NORTH', 'North'), (4, 'SOUTH', 'South');

-- A caption shows its extra field; a lookup switch ties the field to its value list.
INSERT INTO dba.FA_Setup (CategoryCCNo, GroupCCNo, DeptCCNo, LocationCCNo,
                          ItemString1Caption, ItemString2Caption, ItemNumeric1Caption, ItemDate1Caption,
                          TransString1Caption, TransString2Caption, TransString3Caption, TransString4Caption,
                          TransNumeric1Caption, TransDate1Caption,
                          TransString1Lookup, TransString2Lookup, TransString3Lookup, TransString4Lookup)
VALUES (1, 2, 3, 4, 'Serial number', 'Manufacturer', 'Insured value', 'Warranty until',
        'Project', 'Funding', 'Supplier', 'Reason', 'Budget', 'Invoice date', 1, 1, 1, 1);

-- Batches and journal types, and who may use them.
INSERT INTO dba.GLBatch (BatchID, Description) VALUES ('DEPR', 'Depreciation'), ('FA', 'Asset transactions');
INSERT INTO dba.GLJournalType (JournalType, Description, XRType) VALUES
  ('DEP', 'Depreciation journal', 'COMM'), ('GJ', 'General journal', 'COMM');
INSERT INTO dba.GLBatchUsers (BatchID, LoginID) SELECT BatchID, login FROM dba.GLBatch, sec.users;
INSERT INTO dba.GLJournalTypeUsers (JournalType, LoginID) SELECT JournalType, login FROM dba.GLJournalType, sec.users;

-- Approval sets. A rule holds from its MinAmount upwards. Where none holds, as below 10,000 in AMOUNT,
-- any one user of the transaction type approves.
INSERT INTO dba.KVApprovalSet (AppSetID, Description) VALUES
  ('ALL', 'Anna and Ben, in any order'), ('AMOUNT', 'By amount'), ('GROUPS', 'Anna and Ben, then the supervisor'),
  ('SEQUENCE', 'Anna, then Ben'), ('TWO', 'Any two of three');
INSERT INTO dba.KVApprovalSetDtl (AppSetID, MinAmount, Sequential, Group_, Partial, Minimal) VALUES
  ('ALL', 0, 0, 0, 0, 0), ('AMOUNT', 10000, 0, 0, 0, 0), ('AMOUNT', 100000, 1, 0, 0, 0),
  ('GROUPS', 0, 1, 1, 0, 0), ('SEQUENCE', 0, 1, 0, 0, 0), ('TWO', 0, 0, 0, 1, 2);
INSERT INTO dba.KVApprovalSetUser (PK, ApproverNo, ApproverID, GroupNo)
SELECT PK, ApproverNo, ApproverID, GroupNo
FROM dba.KVApprovalSetDtl JOIN (VALUES
  ('ALL', 0, 1, 'ANNA', 0), ('ALL', 0, 2, 'BEN', 0),
  ('AMOUNT', 10000, 1, 'ADMIN', 0),
  ('AMOUNT', 100000, 1, 'ANNA', 0), ('AMOUNT', 100000, 2, 'ADMIN', 0),
  ('GROUPS', 0, 1, 'ANNA', 1), ('GROUPS', 0, 2, 'BEN', 1), ('GROUPS', 0, 3, 'ADMIN', 2),
  ('SEQUENCE', 0, 1, 'ANNA', 0), ('SEQUENCE', 0, 2, 'BEN', 0),
  ('TWO', 0, 1, 'ADMIN', 0), ('TWO', 0, 2, 'ANNA', 0), ('TWO', 0, 3, 'BEN', 0)
) AS approvers(AppSetID, MinAmount, ApproverNo, ApproverID, GroupNo) USING (AppSetID, MinAmount);
