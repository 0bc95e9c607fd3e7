-- The sample company's reference data: what users keep through the windows.

INSERT INTO dba.KVEmployee (EmployeeID, EmpName, EntryUser, Block_) VALUES
  ('E01', 'Priya Raman', 'ADMIN', 0), ('E02', 'Tomás Ferreira', 'ADMIN', 0), ('E03', 'Grace Lindqvist', 'ADMIN', 0),
  ('E04', 'Daniel O''Connor', 'ADMIN', 0), ('E05', 'Mei Tanaka', 'ADMIN', 0), ('E06', 'Walter Brandt', 'ADMIN', 1);
INSERT INTO dba.KVEmployeeEntities (EmployeeID, EntityID) VALUES
  ('E01', 'MFG'), ('E01', 'TRD'), ('E02', 'MFG'), ('E03', 'MFG'), ('E03', 'TRD'), ('E04', 'MFG'), ('E05', 'TRD'),
  ('E06', 'MFG');

INSERT INTO dba.FA_ParentCategory (ParentID, Description) VALUES
  ('EQUIP', 'Plant and equipment'), ('PROP', 'Property');
INSERT INTO dba.FA_Category (CategoryID, Description, ParentID, CCNo, CCID, Prefix, NextNo, CL, CaretakerID, UnitID,
                             AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax) VALUES
  ('BUILD',   'Buildings', 'PROP',  1, 'PROP',  'BLD', 1, 4, 'E01', 'PCS', 360, 240, '1', '1'),
  ('FURN',    'Furniture', 'EQUIP', 1, 'EQUIP', 'FUR', 1, 4, NULL,  'PCS', 96,  60,  '1', '1'),
  ('IT',      'Computers', 'EQUIP', 1, 'EQUIP', 'IT',  1, 4, 'E03', 'PCS', 36,  36,  '1', '2'),
  ('LAND',    'Land',      'PROP',  1, 'PROP',  'LND', 1, 4, 'E01', 'LOT', 600, 600, '1', '1'),
  ('MACHINE', 'Machinery', 'EQUIP', 1, 'EQUIP', 'MCH', 1, 4, 'E02', 'PCS', 120, 96,  '2', '2'),
  ('VEHICLE', 'Vehicles',  'EQUIP', 1, 'FLEET', 'VEH', 1, 4, 'E01', 'PCS', 60,  48,  '3', '2');

INSERT INTO dba.FA_ParentGroup (ParentID, Description) VALUES ('OPER', 'Operating assets'), ('SUPP', 'Support assets');
INSERT INTO dba.FA_Group (GroupID, Description, ParentID, CCNo, CCID) VALUES
  ('LINE', 'Production lines', 'OPER', 2, 'CORE'), ('LOGIS', 'Logistics', 'OPER', 2, 'CORE'),
  ('FACIL', 'Facilities', 'SUPP', 2, 'SUPP'), ('OFFICE', 'Offices', 'SUPP', 2, 'SUPP');

INSERT INTO dba.FA_ParentLocation (ParentID, Description) VALUES ('CITY', 'City campus'), ('RIVER', 'River works');
INSERT INTO dba.FA_Location (LocationID, Description, ContactPerson, Address, City, State, CountryID, Phones, Email,
                             ParentID, SiteID, CCNo, CCID) VALUES
  ('HQ-1', 'Head office, first floor', 'Priya Raman', '12 Alder Street', 'Portland', 'Oregon', 'US', '503-555-0110',
   'office@example.com', 'CITY', 'HQ', 4, 'NORTH'),
  ('HQ-2', 'Head office, second floor', 'Grace Lindqvist', '12 Alder Street', 'Portland', 'Oregon', 'US',
   '503-555-0120', 'office@example.com', 'CITY', 'HQ', 4, 'NORTH'),
  ('HALL', 'Production hall', 'Tomás Ferreira', '400 Mill Road', 'Eugene', 'Oregon', 'US', '541-555-0130',
   'plant@example.com', 'RIVER', 'PLANT', 4, 'SOUTH'),
  ('STORE', 'Warehouse and yard', 'Daniel O''Connor', '410 Mill Road', 'Eugene', 'Oregon', 'US', '541-555-0140',
   'stores@example.com', 'RIVER', 'PLANT', 4, 'SOUTH');

INSERT INTO dba.FA_Department (DeptID, Description, CCNo, CCID) VALUES
  ('ADMIN', 'Administration', 3, 'ADM'), ('FIN', 'Finance', 3, 'ADM'), ('PROD', 'Production', 3, 'PROD'),
  ('SALES', 'Sales', 3, 'SALES'), ('SHIP', 'Shipping', 3, 'PROD');

INSERT INTO dba.FA_GLGroup (ID, Description, CalcOption, CutOffDate) VALUES
  ('BUILD', 'Land and buildings', 1, 0), ('MACHINE', 'Machinery', 1, 15), ('OFFICE', 'Office equipment', 1, 0),
  ('VEHICLE', 'Vehicles', 2, 0);
INSERT INTO dba.FA_GLGroupDtl (ID, EntityID, FA_Acc, AccDepr_Acc, DeprExp_Acc, GainLoss_Acc, FA_Temp_Acc, FA_Sales_Acc)
SELECT gl_group, EntityID,
       max(COAID) FILTER (WHERE number = cost), max(COAID) FILTER (WHERE number = cost + 100),
       max(COAID) FILTER (WHERE number = 6100), max(COAID) FILTER (WHERE number = 7100),
       max(COAID) FILTER (WHERE number = 1490), max(COAID) FILTER (WHERE number = 1290)
FROM (VALUES ('BUILD', 1510), ('MACHINE', 1520), ('VEHICLE', 1530), ('OFFICE', 1540)) AS groups(gl_group, cost),
     (SELECT COAID, EntityID, right(Code, 4)::integer AS number FROM dba.GLCOA) accounts
GROUP BY gl_group, EntityID;

INSERT INTO dba.FA_TRType (TrType, Description, TransCode, SiteID, EntityID, Numbering, CL, AppSetID, OpenBal_, System_,
                           XRType, XRTypeTax)
SELECT *, 'COMM', 'TAX' FROM (VALUES
  ('ADD',   'Purchase',                     1,  'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 0),
  ('ADDM',  'Purchase, numbered by hand',   1,  'HQ',    'MFG', '1', 0, 'SEQUENCE', 0, 0),
  ('ADDP',  'Purchase at the plant',        1,  'PLANT', 'MFG', '3', 4, 'GROUPS',   0, 0),
  ('ADDT',  'Purchase, trading company',    1,  'HQ',    'TRD', '5', 4, 'TWO',      0, 0),
  ('OPEN',  'Opening balance',              1,  'HQ',    'MFG', '2', 5, NULL,       1, 0),
  ('OPENT', 'Opening balance, trading',     1,  'HQ',    'TRD', '2', 5, NULL,       1, 0),
  ('RCV',   'Received from inventory',      1,  'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 1),
  ('DSP',   'Sale or scrapping',            3,  'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 0),
  ('DSPT',  'Sale or scrapping, trading',   3,  'HQ',    'TRD', '5', 4, 'ALL',      0, 0),
  ('DBA',   'Improvement or revaluation',   5,  'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 0),
  ('CRA',   'Rebate or impairment',         6,  'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 0),
  ('TRF',   'Transfer',                     20, 'HQ',    'MFG', '4', 4, 'AMOUNT',   0, 0),
  ('TRFP',  'Transfer at the plant',        20, 'PLANT', 'MFG', '3', 4, 'SEQUENCE', 0, 0)
) AS types;
INSERT INTO dba.FA_TRTypeUsers (TrType, LoginID) SELECT TrType, login FROM dba.FA_TRType, sec.users;

INSERT INTO dba.FAHeader1 (ID, Description, Blocked) VALUES
  ('LINE-2', 'Second production line', 0), ('MOVE', 'Office move (finished)', 1), ('RENEW', 'Routine renewal', 0);
INSERT INTO dba.FAHeader2 (ID, Description, Blocked) VALUES
  ('CASH', 'Own funds', 0), ('GRANT', 'State grant (used up)', 1), ('LOAN', 'Bank loan', 0);
INSERT INTO dba.FAHeader3 (ID, Description, Blocked) VALUES
  ('BRIGHT', 'Brightwell Office Supply', 0), ('KESSLER', 'Kessler Maschinenbau', 0), ('NORTHWAY', 'Northway Motors', 0);
INSERT INTO dba.FAHeader4 (ID, Description, Blocked) VALUES
  ('DAMAGE', 'Damaged', 0), ('GROWTH', 'More capacity', 0), ('WORN', 'Worn out or outdated', 0);
